/*
 * Sorts the glyphs a page shows into tallies by the direction their baseline runs, then judges
 * which /Rotate sets them upright. A DirectionReader is fed the content stream's objects one at a
 * time by qpdf's parser, gathering operands until an operator arrives; it tracks the current
 * transformation and text matrices and adds each text-showing operator's glyph count to one of
 * five slots. Form XObjects are read by nested readers that share the same tally and set of forms
 * already drawn. readTextDirection then takes the largest right-angle slot and judges the page
 * only when the thresholds below are met.
 */
#include "console/textdirection.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace orbivane::console {
namespace {

// Spelled out: the fuzz build is C++17 (no <numbers>), and M_PI is not standard C++.
constexpr double kPi = 3.14159265358979323846;

// A page is judged only with at least this many glyphs, and only when this share of them runs the
// dominant way.
constexpr std::size_t minimumGlyphs = 30;
constexpr double minimumAgreement = 0.95;
constexpr double skewToleranceDegrees = 10.0;
// How deeply forms drawn inside forms are followed; deeper ones are not counted.
constexpr int maximumFormDepth = 8;

// The linear part of a PDF matrix [a b c d e f]; points are row vectors, p' = p M.
struct Linear
{
    // The identity by default, which is the text matrix BT sets and the matrix a page starts with.
    double a = 1, b = 0, c = 0, d = 1;

    // this, then `then`.
    Linear times(const Linear &then) const
    {
        // Product this × then: with row vectors, a point is mapped by this first and by `then`
        // after. For example, a quarter turn {0,1,-1,0} times itself gives {-1,0,0,-1}, a half
        // turn.
        return {a * then.a + b * then.c, a * then.b + b * then.d, c * then.a + d * then.c,
                c * then.b + d * then.d};
    }
};

// Uses the last six operands, as cm and Tm take them, but keeps only the first four. The
// translation e f cannot change a direction. Gives nullopt with fewer than six operands or any
// non-number among the four.
std::optional<Linear> linearOf(const std::vector<QPDFObjectHandle> &operands)
{
    if (operands.size() < 6)
        return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        QPDFObjectHandle operand = operands[operands.size() - 6 + i];
        if (!operand.isNumber())
            return std::nullopt;
        values[i] = operand.getNumericValue();
    }
    return Linear{values[0], values[1], values[2], values[3]};
}

// Bytes of a Tj string, or of every string in a TJ array. The array's numbers only adjust spacing
// and show nothing.
std::size_t glyphsIn(QPDFObjectHandle operand)
{
    if (operand.isString())
        return operand.getStringValue().size();
    std::size_t glyphs = 0;
    if (operand.isArray())
        for (auto &item : operand.aitems())
            if (item.isString())
                glyphs += item.getStringValue().size();
    return glyphs;
}

// Follows the graphics and text state only as far as direction needs it.
class DirectionReader final : public QPDFObjectHandle::ParserCallbacks
{
public:
    DirectionReader(std::array<std::size_t, 5> &tally, Linear ctm,
                    const QPDFObjectHandle &resources, int depth, std::set<QPDFObjGen> &forms)
        : m_tally(tally)
        , m_ctm(ctm)
        , m_resources(resources)
        , m_depth(depth)
        , m_forms(forms)
    {
    }

    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            // Operands of an operator never run long; a stream of garbage must not
            // grow the list without end.
            if (m_operands.size() < 64)
                m_operands.push_back(object);
            return;
        }
        operate(object.getOperatorValue());
        // Operands belong to the operator that follows them, so they are dropped once it has run.
        m_operands.clear();
    }

    void handleEOF() override {}

private:
    void operate(const std::string &op)
    {
        if (op == "q") {
            // Past 1000 nested saves, further q are not kept, and the matching Q restore an
            // earlier state.
            if (m_saved.size() < 1000)
                m_saved.push_back(m_ctm);
        } else if (op == "Q") {
            if (!m_saved.empty()) {
                m_ctm = m_saved.back();
                m_saved.pop_back();
            }
        } else if (op == "cm") {
            if (const auto matrix = linearOf(m_operands))
                m_ctm = matrix->times(m_ctm);
        } else if (op == "BT") {
            m_text = Linear{};
        } else if (op == "Tm") {
            if (const auto matrix = linearOf(m_operands))
                m_text = *matrix;
        } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
            // For Tj, TJ, ' and " the text is the last operand.
            if (!m_operands.empty())
                count(glyphsIn(m_operands.back()));
        } else if (op == "Do") {
            if (!m_operands.empty() && m_operands.back().isName())
                form(m_operands.back().getName());
        }
        // Td, TD, T* and the rest move the text or change its look, never its direction.
    }

    void count(std::size_t glyphs)
    {
        if (glyphs == 0)
            return;
        // The x axis of the text space in device terms, with direction atan2(b, a). For example, a
        // text matrix {0,1,-1,0} under the identity gives 90°, quarter 1, slot 1. -90° gives
        // quarter -1, and (-1 % 4 + 4) % 4 = 3. 100° lands in slot 1, while 101° is off by more
        // than 10° and lands in slot 4.
        const Linear device = m_text.times(m_ctm);
        const double degrees = std::atan2(device.b, device.a) * 180.0 / kPi;
        const double quarter = std::round(degrees / 90.0);
        const std::size_t slot = std::fabs(degrees - quarter * 90.0) <= skewToleranceDegrees
                                     ? static_cast<std::size_t>((static_cast<int>(quarter) % 4 + 4)
                                                                % 4)
                                     : 4; // skewed
        m_tally[slot] += glyphs;
    }

    void form(const std::string &name)
    {
        // A form can only be found through a resource dictionary.
        if (m_depth >= maximumFormDepth || !m_resources.isDictionary())
            return;
        QPDFObjectHandle xobjects = m_resources.getKey("/XObject");
        QPDFObjectHandle xobject = xobjects.isDictionary() ? xobjects.getKey(name)
                                                           : QPDFObjectHandle::newNull();
        if (!xobject.isStream() || !xobject.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            return;
        if (xobject.isIndirect() && !m_forms.insert(xobject.getObjGen()).second)
            return; // drawn before: counted once, and never a loop
        // The form's own /Matrix maps its space into the user space current at the Do, so it comes
        // first.
        Linear placed = m_ctm;
        QPDFObjectHandle matrix = xobject.getDict().getKey("/Matrix");
        if (matrix.isArray() && matrix.getArrayNItems() == 6) {
            if (const auto own = linearOf(matrix.getArrayAsVector()))
                placed = own->times(m_ctm);
        }
        QPDFObjectHandle resources = xobject.getDict().getKey("/Resources");
        // A form without /Resources uses those of whoever drew it.
        DirectionReader inner(m_tally, placed, resources.isDictionary() ? resources : m_resources,
                              m_depth + 1, m_forms);
        // Damage inside a form ends only that form's reading; running out of memory still ends
        // everything.
        try {
            QPDFPageObjectHelper(xobject).parseContents(&inner);
        } catch (const std::bad_alloc &) {
            throw;
        } catch (const std::exception &) {
        }
    }

    std::array<std::size_t, 5> &m_tally;
    Linear m_ctm;
    Linear m_text;
    QPDFObjectHandle m_resources;
    int m_depth;
    std::set<QPDFObjGen> &m_forms;
    std::vector<Linear> m_saved;
    std::vector<QPDFObjectHandle> m_operands;
};

} // namespace

TextReading readTextDirection(const QPDFObjectHandle &page)
{
    // Glyphs by the direction their baseline runs, counterclockwise in default user
    // space: 0, 90, 180, 270 degrees, and skewed.
    std::array<std::size_t, 5> tally{};
    std::set<QPDFObjGen> forms;
    QPDFPageObjectHelper helper(page);
    QPDFObjectHandle resources = helper.getAttribute("/Resources", false);
    DirectionReader reader(tally, Linear{}, resources, 0, forms);
    try {
        helper.parseContents(&reader);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
    }

    TextReading reading;
    std::size_t dominant = 0;
    // Only the four right-angle slots can dominate, and skewed glyphs count only in the total. On
    // a tie the lower slot stays dominant, because the test is strict.
    for (std::size_t slot = 0; slot < tally.size(); ++slot) {
        reading.glyphs += tally[slot];
        if (slot < 4 && tally[slot] > tally[dominant])
            dominant = slot;
    }
    reading.agreeing = tally[dominant];
    // For example, 40 glyphs with 38 agreeing: 38 >= 0.95 × 40 = 38, so the page is judged. With
    // 37 agreeing, or 29 glyphs in all, it is not.
    if (reading.glyphs >= minimumGlyphs
        && static_cast<double>(reading.agreeing)
               >= minimumAgreement * static_cast<double>(reading.glyphs)) {
        // Text whose baseline runs at θ counterclockwise reads upright once the page is
        // shown turned θ clockwise, which is what /Rotate θ does.
        reading.upright = static_cast<int>(dominant) * 90;
    }
    return reading;
}

} // namespace orbivane::console
