/*
 * Turns a start trace into per-phase timings. Add parses the text's "name<TAB>value" lines: the
 * first is the counter's frequency, and each later one is a phase end in counter ticks. It appends
 * a last phase for when the page was seen, then passes every phase to Note. Note files each end,
 * and the time since the previous end, under the phase's name. AddRows prints the medians of those
 * lists. Phases are kept in the order their names first appear.
 */
#include "StartPhases.h"

#include "RatioStats.h"
#include "ResultTable.h"

#include <cstdlib>
#include <sstream>

namespace {
// What the viewer writes first: the performance counter's frequency.
constexpr char kFrequencyLine[] = "frequency";
constexpr char kSeenPhase[] = "page seen on the screen";
}  // namespace

bool CStartPhases::Add(const std::string& trace, double createdAt, double seenAt)
{
    std::istringstream lines(trace);
    std::string line;
    double frequency = 0;
    std::vector<std::pair<std::string, double>> ends;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        // Lines without a tab are skipped, and so are any lines before the frequency line, because
        // they cannot yet be turned into seconds.
        if (tab == std::string::npos)
            continue;
        const std::string name = line.substr(0, tab);
        const double value = std::strtod(line.c_str() + tab + 1, nullptr);
        if (name == kFrequencyLine)
            frequency = value;
        else if (frequency > 0)
            ends.emplace_back(name, value / frequency - createdAt);
    }
    // A trace with no phase lines adds nothing, not even the seen phase, and is not counted.
    if (ends.empty())
        return false;
    ends.emplace_back(kSeenPhase, seenAt - createdAt);
    double previous = 0;
    for (const auto& end : ends) {
        // The first phase's take equals its end, since previous starts at the process's creation.
        Note(end.first, end.second, end.second - previous);
        previous = end.second;
    }
    ++m_starts;
    return true;
}

void CStartPhases::Note(const std::string& name, double end, double take)
{
    for (Phase& phase : m_phases) {
        if (phase.name == name) {
            phase.ends.push_back(end);
            phase.takes.push_back(take);
            return;
        }
    }
    // A name that a later start is the first to show is added at the end, so its lists can be
    // shorter than the others'.
    m_phases.push_back({name, {end}, {take}});
}

void CStartPhases::AddRows(CResultTable& table) const
{
    for (const Phase& phase : m_phases) {
        table.AddValue("  " + phase.name,
                       CResultTable::Duration(CRatioStats::Median(phase.takes)) + ", ends at " +
                           CResultTable::Duration(CRatioStats::Median(phase.ends)));
    }
}
