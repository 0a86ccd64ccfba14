#include "console/pagerotation.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include <qpdf/QPDFObjGen.hh>

namespace orbivane::console {
namespace {

std::optional<int> ownRotation(QPDFObjectHandle node)
{
    if (!node.isDictionary())
        return std::nullopt;
    QPDFObjectHandle rotate = node.getKey("/Rotate");
    if (!rotate.isInteger())
        return std::nullopt;
    return normalizedRotation(rotate.getIntValue());
}

} // namespace

int normalizedRotation(long long degrees)
{
    if (degrees % 90 != 0)
        return 0;
    // Reduce first: a hostile /Rotate near the integer limit must not overflow.
    const long long reduced = degrees % 360;
    return static_cast<int>(reduced < 0 ? reduced + 360 : reduced);
}

int effectiveRotation(QPDFObjectHandle page)
{
    std::set<QPDFObjGen> visited;
    // Direct dictionaries cannot form a cycle, so only indirect ones need the guard;
    // the depth bound is a second fence for absurdly deep direct chains.
    for (int depth = 0; page.isDictionary() && depth < 10000; ++depth) {
        if (page.isIndirect() && !visited.insert(page.getObjGen()).second)
            break;
        if (const auto own = ownRotation(page))
            return *own;
        page = page.getKey("/Parent");
    }
    return 0;
}

namespace {

// An intermediate node of the page tree, in the order the walk met it, with the pages
// below it.
struct WalkedNode
{
    QPDFObjectHandle node;
    long parent; // index of the node whose /Kids lead here, -1 for the root
    long long pages = 0;
};

using InheritedByPage = std::map<QPDFObjGen, std::optional<int>>;

// Children were walked after their parents: adding up from the end gives every node the
// pages below it, which is what /Count must say. Notes the nodes whose /Count does not.
void noteMiscountedNodes(std::vector<WalkedNode> &walked, PageTreeReading &reading)
{
    for (auto node = walked.rbegin(); node != walked.rend(); ++node) {
        if (node->parent >= 0)
            walked[static_cast<std::size_t>(node->parent)].pages += node->pages;
    }
    for (auto &node : walked) {
        QPDFObjectHandle count = node.node.getKey("/Count");
        if (!count.isInteger() || count.getIntValue() != node.pages)
            reading.miscounted.push_back({node.node, node.pages});
    }
}

// Every page's rotation: its own, else the one inherited along the walk, else the one
// its /Parent chain gives a page the walk did not reach.
std::vector<int> shownRotations(const std::vector<QPDFObjectHandle> &pages,
                                const InheritedByPage &inheritedByPage)
{
    std::vector<int> shown;
    shown.reserve(pages.size());
    for (const auto &page : pages) {
        if (const auto own = ownRotation(page)) {
            shown.push_back(*own);
            continue;
        }
        const auto found = page.isIndirect() ? inheritedByPage.find(page.getObjGen())
                                             : inheritedByPage.end();
        if (found == inheritedByPage.end())
            shown.push_back(effectiveRotation(page));
        else
            shown.push_back(found->second.value_or(0));
    }
    return shown;
}

} // namespace

PageTreeReading readPageTree(QPDF &pdf, const std::vector<QPDFObjectHandle> &pages)
{
    // The walk mirrors QPDF::getAllPages: a node with /Kids is an intermediate node,
    // anything else a page; by the time it has run every page is indirect and unique.
    struct Visit
    {
        QPDFObjectHandle node;
        std::optional<int> inherited;
        long parent = -1; // index in `walked` of the node whose /Kids lead here
    };
    std::vector<WalkedNode> walked;
    InheritedByPage inheritedByPage;
    PageTreeReading reading;
    std::set<QPDFObjGen> visited;
    std::vector<Visit> stack;

    const auto checkParent = [&](QPDFObjectHandle node, const QPDFObjectHandle &parent) {
        if (node.isDictionary() && node.isIndirect()
            && !node.getKey("/Parent").isSameObjectAs(parent))
            reading.misplaced.push_back({node, parent});
    };

    QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
    if (root.isDictionary() && root.isIndirect())
        stack.push_back({root, ownRotation(root)});
    while (!stack.empty()) {
        Visit visit = std::move(stack.back());
        stack.pop_back();
        if (!visited.insert(visit.node.getObjGen()).second)
            continue;
        const long self = static_cast<long>(walked.size());
        walked.push_back({visit.node, visit.parent});
        QPDFObjectHandle kids = visit.node.getKey("/Kids");
        if (!kids.isArray())
            continue;
        for (int i = kids.getArrayNItems() - 1; i >= 0; --i) {
            QPDFObjectHandle kid = kids.getArrayItem(i);
            if (!kid.isIndirect())
                continue;
            checkParent(kid, visit.node);
            if (kid.hasKey("/Kids")) {
                const auto own = ownRotation(kid);
                stack.push_back({kid, own ? own : visit.inherited, self});
            } else {
                inheritedByPage.emplace(kid.getObjGen(), visit.inherited);
                ++walked[static_cast<std::size_t>(self)].pages;
            }
        }
    }

    noteMiscountedNodes(walked, reading);
    reading.shown = shownRotations(pages, inheritedByPage);
    return reading;
}

int turnedBy(int shown, int degrees)
{
    return normalizedRotation(static_cast<long long>(shown) + normalizedRotation(degrees));
}

} // namespace orbivane::console
