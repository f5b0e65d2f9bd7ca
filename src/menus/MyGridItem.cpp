/*
 * Fills the My works grid and binds each cell to its saved record. InitGridAdpter empties the data
 * and sets the grid up; OnDataRetrieved then replaces the whole list. When a cell is bound, the
 * record's template is looked up in the catalogue, its image is requested from the loader and its
 * caption is worked out from the time stamp in the record's name.
 */
#include "menus/MyGridItem.h"

#include "data/LoadRoot.h"
#include "data/LocalClock.h"
#include "data/levelXML.h"
#include "menus/MenuCatalogue.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/ui/Text.h"

#include <array>
#include <chrono>

namespace VEL::Grids {

namespace {

// A record whose template has left the catalogue keeps a cell of its own: its template is
// still named by the record, and its picture may still be among the built-in ones.
std::shared_ptr<levelXML> StandInEntry(const std::string& record) {
    auto entry = std::make_shared<levelXML>();
    // -1 marks an entry that has no catalogue id.
    entry->id = -1;
    entry->name = record;
    entry->svgInfoName = levelXML::TemplateNameOf(record);
    return entry;
}

} // namespace

void MyGridItem::InitGridAdpter() {
    Data.Clear();
    Init();
}

void MyGridItem::OnDataRetrieved(const std::vector<MineGridItemModel>& newItems, int _count) {
    Data.Clear();
    Data.InsertItemsAtEnd(newItems);
    // An empty list leaves the scroll position alone.
    if (_count >= 1) {
        SetNormalizedPosition(1.0);
    }
}

void MyGridItem::UpdateCellViewsHolder(MineGridItemViewsHolder& holder) {
    if (!holder.listItem) {
        return;
    }
    const MineGridItemModel& model = Data[holder.itemIndex()];
    std::shared_ptr<levelXML> entry = MenuCatalogue::EntryAt(model.idx);
    // A replacement entry keeps the cell usable, so the record can still be shown and chosen.
    if (!entry) {
        Debug::LogWarning("MyGridItem: the template of " + model.localname + " is not in the catalogue");
        entry = StandInEntry(model.localname);
    }
    SvgItem& item = *holder.listItem;
    item.InitListOne(entry, model.localname, false);
    if (LoadRoot* loader = LoadRoot::inst()) {
        loader->MyItemOneLoad(model.localname, item);
    }
    if (GameObject* title = holder.titleGo.get()) {
        if (auto* caption = title->GetComponentInChildren<Text>()) {
            caption->setText(StartedCaption(model.localname, UIMain::lang() == Lang::zh));
        }
    }
}

std::string MyGridItem::StartedCaption(const std::string& record, bool chinese) {
    // The first dash ends the template name and the rest must be the stamp.
    // "cat-202104271530120000" gives the stamp 202104271530120000 and the caption "27 Apr 2021",
    // or "2021年4月27日" in Chinese. A name without a dash, or with other text after it, gives an
    // empty caption.
    size_t dash = record.find('-');
    if (dash == std::string::npos) {
        return "";
    }
    std::optional<LocalClock::TimePoint> stamp =
        LocalClock::ParseExact(std::string_view(record).substr(dash + 1), UIMain::kRecordTimeFormat);
    if (!stamp) {
        return "";
    }
    std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(*stamp)};
    int year = static_cast<int>(day.year());
    unsigned month = static_cast<unsigned>(day.month());
    unsigned date = static_cast<unsigned>(day.day());
    if (chinese) {
        return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(date) + "日";
    }
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 and the array from 0, so April (4) reads index 3.
    return std::to_string(date) + " " + kMonths[month - 1] + " " + std::to_string(year);
}

} // namespace VEL::Grids
