// Page rotation as a viewer sees it.
//
// A page's rotation is its own integer /Rotate or, without one, the first integer
// /Rotate met on its ancestors (the attribute is inheritable). Readers disagree about
// which ancestors those are when a page's /Parent does not lead back along the /Kids
// that reach it: some follow /Parent, some the tree walk. The page order itself is
// defined by the walk along /Kids, so that is the path taken here, and
// readPageTree() names every node whose /Parent disagrees, and every node whose /Count
// is not the number of its pages, so that the written result can mend them and read
// the same everywhere.
//
// A value that is not a multiple of 90 counts as 0, as viewers show it; the rest is
// taken modulo 360. Adding 90 rotates the page clockwise by 90 degrees.
#pragma once

#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace orbivane::console {

// degrees normalised to 0, 90, 180 or 270; 0 for a value that is not a multiple of 90.
int normalizedRotation(long long degrees);

// The rotation a viewer applies to `page`, inherited along its /Parent chain; for a
// page on its own, outside any tree walk.
int effectiveRotation(QPDFObjectHandle page);

// A tree node (page or intermediate node) whose /Parent is not the node whose /Kids
// lead to it.
struct MisplacedParent
{
    QPDFObjectHandle node;
    QPDFObjectHandle parent; // the node that holds it in its /Kids
};

// An intermediate node whose /Count is not the number of pages below it (readers that
// trust /Count would show pages that are not there, or miss some).
struct MiscountedNode
{
    QPDFObjectHandle node;
    long long pages;
};

struct PageTreeReading
{
    std::vector<int> shown; // every page's rotation, in page order
    std::vector<MisplacedParent> misplaced; // nodes whose /Parent must be mended
    std::vector<MiscountedNode> miscounted; // nodes whose /Count must be mended
};

// Reads `pages` (the document's pages as QPDF::getAllPages lists them) with rotation
// inherited along the /Kids path from the root of the page tree.
PageTreeReading readPageTree(QPDF &pdf, const std::vector<QPDFObjectHandle> &pages);

// The rotation a page shown at `shown` gets when turned by `degrees` (any multiple of 90).
int turnedBy(int shown, int degrees);

} // namespace orbivane::console
