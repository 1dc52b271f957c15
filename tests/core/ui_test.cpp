/*
 * Checks the UI node tree on its own, without a game world. Slashes in an id place a node under
 * its parent, and value controls clamp what they are given before their listeners hear of it.
 * Adding a taken id or asking for the wrong type throws NodeError, while find() answers a missing
 * id with null. Observers are told of changes to one node, and structure observers of nodes being
 * added and removed. Every test builds its own UiModel, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/UiModel.h"

namespace crown::ui {
namespace {

TEST(UiModel, ParentsComeFromIdsAndActiveFollowsTheHierarchy) {
    UiModel ui;
    auto& panel = ui.Add<Group>("shop");
    ui.Add<Group>("shop/detail");
    auto& buy = ui.Add<Button>("shop/detail/buy_button");
    auto& orphan = ui.Add<Label>("loose/text");  // no "loose" node: sits at the top
    EXPECT_EQ(buy.parent()->id(), "shop/detail");
    EXPECT_EQ(orphan.parent(), nullptr);
    // The button is a grandchild, so it does not count here, and an index past the last child
    // gives null instead of throwing.
    EXPECT_EQ(panel.child(0)->id(), "shop/detail");
    EXPECT_EQ(panel.child(1), nullptr);

    int clicks = 0;
    buy.AddListener([&] { ++clicks; });
    EXPECT_TRUE(buy.Click());
    panel.SetActive(false);
    EXPECT_TRUE(buy.active());
    EXPECT_FALSE(buy.active_in_hierarchy());
    EXPECT_FALSE(buy.Click());  // a hidden button cannot be tapped
    panel.SetActive(true);
    buy.SetInteractable(false);
    EXPECT_FALSE(buy.Click());
    // Of the three clicks only the first reached the listener: the second met a hidden parent and
    // the third a button that was not interactable.
    EXPECT_EQ(clicks, 1);

    // An id can be taken only once, even by a node of another type.
    EXPECT_THROW(ui.Add<Label>("shop"), NodeError);
    EXPECT_THROW(ui.label("shop/nothing"), NodeError);
    try {
        ui.label("shop/detail/buy_button");
        FAIL();
    } catch (const NodeError& e) {
        EXPECT_STREQ(e.what(), "node 'shop/detail/buy_button' is a button, not a label");
    }
}

TEST(UiModel, ObserversHearEveryRealChange) {
    UiModel ui;
    auto& label = ui.Add<Label>("top/money_text");
    std::vector<Change> heard;
    int h = label.Observe([&](Node&, Change c) { heard.push_back(c); });
    label.SetText("1 500");
    label.SetText("1 500");  // no change, no notice
    label.SetColor({0.968f, 0.894f, 0.8f, 1.0f});
    label.SetActive(false);
    label.SetPosition({10, 20});
    // The handle from Observe ends the notices, so the text "0" set afterwards must not appear in
    // the list.
    label.Unobserve(h);
    label.SetText("0");
    EXPECT_EQ(heard, (std::vector<Change>{Change::Text, Change::Color, Change::Active,
                                          Change::Transform}));
}

TEST(UiModel, ValueControlsClampAndReport) {
    UiModel ui;
    auto& slider = ui.Add<Slider>("settings/music");
    std::vector<float> values;
    slider.OnValueChanged([&](float v) { values.push_back(v); });
    slider.SetValue(0.7f);
    slider.SetValue(3.0f);
    // This moves the slider without calling the listener, so the list below holds two values while
    // the slider stands at 0.2. The 3.0 before it was reported as the clamped 1.0.
    slider.SetValueWithoutNotify(0.2f);
    EXPECT_EQ(values, (std::vector<float>{0.7f, 1.0f}));
    EXPECT_EQ(slider.value(), 0.2f);

    auto& drop = ui.Add<Dropdown>("settings/language");
    drop.SetOptions({"English", "Українська", "Español"});
    std::vector<int> picks;
    drop.OnValueChanged([&](int v) { picks.push_back(v); });
    drop.SetValue(2);
    drop.SetValue(9);  // clamps to the last option, which is already chosen
    drop.SetValue(0);
    EXPECT_EQ(picks, (std::vector<int>{2, 0}));

    auto& input = ui.Add<InputField>("menu/name_input");
    input.character_limit = 5;
    std::vector<std::string> events;
    input.OnSelect([&] { events.push_back("select"); });
    input.OnEndEdit([&](const std::string& t) { events.push_back("end " + t); });
    input.Select();
    // The limit counts characters, not bytes: "Æthel" is five characters but six bytes in UTF-8. A
    // cut by bytes would lose the "l".
    input.SetText("Æthelwulf");
    input.EndEdit();
    EXPECT_EQ(events, (std::vector<std::string>{"select", "end Æthel"}));

    auto& bar = ui.Add<Image>("hunt/time_bar");
    bar.SetFill(1.5f);
    EXPECT_EQ(bar.fill(), 1.0f);
    bar.SetFill(-1.0f);
    EXPECT_EQ(bar.fill(), 0.0f);
}

TEST(UiModel, TemplateCopiesAreMadeAndDestroyed) {
    UiModel ui;
    auto& grid = ui.Add<Group>("work/shulte/grid");
    // The builder gets the new copy's root id and adds the root first, so that the label finds its
    // parent already in the tree.
    ui.DefineTemplate("cell", [](UiModel& m, const std::string& root) {
        m.Add<Button>(root);
        m.Add<Label>(root + "/text");
    });
    std::vector<std::pair<std::string, bool>> structure;
    ui.ObserveStructure([&](Node& n, bool added) { structure.emplace_back(n.id(), added); });
    // The grid hears of each copy once, when the copy is whole.
    std::vector<bool> whole_when_heard;
    const int heard = grid.Observe([&](Node& g, Change c) {
        if (c != Change::Children) return;
        whole_when_heard.push_back(ui.find(g.children().back()->id() + "/text") != nullptr);
    });
    for (int i = 0; i < 3; ++i) {
        Node& cell = ui.Instantiate("cell", "work/shulte/grid");
        ui.label(cell.id() + "/text").SetText(std::to_string(i + 1));
    }
    EXPECT_EQ(whole_when_heard, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(ui.node("work/shulte/grid/0/text").from_template());
    EXPECT_FALSE(grid.from_template());
    // The observer calls back() on the children, which is undefined for an empty list, so it is
    // dropped before the grid is emptied.
    grid.Unobserve(heard);
    ASSERT_EQ(grid.children().size(), 3u);
    EXPECT_EQ(grid.child(2)->id(), "work/shulte/grid/2");
    EXPECT_EQ(ui.label("work/shulte/grid/1/text").text(), "2");

    ui.Destroy("work/shulte/grid/1");
    EXPECT_EQ(ui.find("work/shulte/grid/1"), nullptr);
    EXPECT_EQ(ui.find("work/shulte/grid/1/text"), nullptr);
    EXPECT_EQ(grid.child(1)->id(), "work/shulte/grid/2");
    // A new copy never reuses a destroyed copy's id.
    EXPECT_EQ(ui.Instantiate("cell", "work/shulte/grid").id(), "work/shulte/grid/3");
    ui.DestroyChildren("work/shulte/grid");
    EXPECT_TRUE(grid.children().empty());
    // Only the grid is left. Its id names "work" and "work/shulte", but no nodes were made for
    // them.
    EXPECT_EQ(ui.size(), 1u);
    // Children leave before their parent.
    EXPECT_EQ(structure[6], (std::pair<std::string, bool>{"work/shulte/grid/1/text", false}));
    EXPECT_EQ(structure[7], (std::pair<std::string, bool>{"work/shulte/grid/1", false}));

    EXPECT_THROW(ui.Instantiate("nope", "work/shulte/grid"), NodeError);
    EXPECT_THROW(ui.Instantiate("cell", "work/missing"), NodeError);
}

}  // namespace
}  // namespace crown::ui
