#pragma once

#include "engine/Component.h"

namespace crown {

class Data_Money;

// Computes the first daily balance once every other component of the scene has started.
class End_Data : public Component {
public:
    explicit End_Data(Data_Money& data) : data_(data) {}
    void Start() override;

private:
    Data_Money& data_;
};

}  // namespace crown
