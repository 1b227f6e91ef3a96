/*
 * Times the encoder two ways and files each result as a ratio in the table. RunDispatch registers
 * the encoder module found beside this program and creates it by ProgID. It then looks up
 * CalcCheckSum and VantrixExt by name and, for each input length, times VantrixExt on every sample
 * text class against CalcCheckSum on an empty string. RunInProcess first checks that FullAscii and
 * a table-lookup reference agree on each class. It then times each against the other per class and
 * compares the dearest class's cost per character with the cheapest's. Batch counts are calibrated
 * once, before the rounds, so every round times the same number of calls.
 */
#include "EncoderBench.h"

#include "BatchTimer.h"
#include "BenchConstants.h"
#include "EncoderClient.h"
#include "Files.h"
#include "MacroMethod.h"
#include "ReferenceFullAscii.h"
#include "ResultTable.h"
#include "SampleText.h"
#include "VantrixEncoding.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// The last entry is also the length whose pass adds the per-character spread row.
const int kDispatchLengths[] = {10, 100, 1000};
constexpr int kInProcessLength = 1000;
// The comparison of the classes in process: per round, each class's best of this many short
// batches (a tenth of a timed batch), timed in turn with the other classes'.
constexpr int kClassBatches = 15;
// A class calibrated to 2000 runs per timed batch gets short batches of 200 runs; a count below 10
// still gets one run.
constexpr int kClassBatchShare = 10;

// The encoder registered from the copy beside this program for as long as this object lives.
class CRegisteredEncoder {
public:
    // A failed RegisterServer leaves IsRegistered false, and the destructor then does not
    // unregister.
    CRegisteredEncoder() : m_path(ProgramFile(Bench::kEncoderModule))
    {
        m_registered = SUCCEEDED(RegisterServer(m_path.c_str()));
    }
    ~CRegisteredEncoder()
    {
        if (m_registered)
            UnregisterServer(m_path.c_str());
    }
    // Copying is deleted so that the server is unregistered once only.
    CRegisteredEncoder(const CRegisteredEncoder&) = delete;
    CRegisteredEncoder& operator=(const CRegisteredEncoder&) = delete;

    bool IsRegistered() const { return m_registered; }

private:
    std::string m_path;
    bool m_registered = false;
};

// Each byte is widened by value, with no code-page conversion. The caller owns the returned BSTR
// and frees it with SysFreeString.
BSTR ToBstr(const std::string& text)
{
    std::wstring wide(text.begin(), text.end());
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// For example, "mixed, 100 chars".
std::string ClassLabel(const SampleTextClass& textClass, const std::string& text)
{
    return std::string(textClass.name) + ", " + std::to_string(text.size()) + " chars";
}

void RunDispatchLength(CResultTable& table, const CMacroMethod& empty, const CMacroMethod& vantrixExt, int length)
{
    const std::vector<SampleTextClass>& classes = CSampleText::Classes();
    // The baseline passes an empty string by reference, as the subject passes its input, so the
    // ratio shows the characters' cost beyond the call.
    BSTR emptyData = SysAllocString(L"");
    std::vector<BSTR> inputs;
    std::vector<std::string> labels;
    for (const SampleTextClass& textClass : classes) {
        const std::string text = CSampleText::Make(textClass, length);
        inputs.push_back(ToBstr(text));
        labels.push_back(ClassLabel(textClass, text));
    }

    auto callEmpty = [&] {
        empty.Call(&emptyData);
    };
    // Each input gets its own calibrated count, because longer inputs need fewer calls to fill a
    // batch.
    const int emptyCount = CBatchTimer::Calibrate(callEmpty);
    std::vector<int> counts;
    for (BSTR& input : inputs)
        counts.push_back(CBatchTimer::Calibrate([&] { vantrixExt.Call(&input); }));

    std::vector<CRatioStats> stats(inputs.size());
    CRatioStats classSpread;  // dearest class against cheapest, per character
    // Round -1 is not counted: under an emulator the first calls of a batch may still be
    // translating code.
    for (int round = -1; round < Bench::kRounds; ++round) {
        const double baseline = CBatchTimer::SecondsPerRun(callEmpty, emptyCount);
        double cheapest = 0;
        double dearest = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            BSTR& input = inputs[i];
            const double subject = CBatchTimer::SecondsPerRun([&] { vantrixExt.Call(&input); }, counts[i]);
            if (round < 0)
                continue;
            stats[i].Add(baseline, subject);
            // What the characters cost beyond the call itself.
            const double perChar = std::max(subject - baseline, 0.0) / SysStringLen(input);
            // For example, subject 2.0 µs, baseline 0.5 µs and 100 characters give 15 ns per
            // character. std::max turns noise where the subject undercuts the baseline into 0.
            cheapest = i == 0 ? perChar : std::min(cheapest, perChar);
            dearest = std::max(dearest, perChar);
        }
        // The spread is stored as baseline = cheapest and subject = dearest, so its ratio reads
        // dearest / cheapest.
        if (round >= 0)
            classSpread.Add(cheapest, dearest);
    }

    // Every stats[i] receives the same baseline in a round, so the first class's median baseline
    // stands for all of them.
    const std::string baselineText = "CalcCheckSum(\"\") " + CResultTable::Duration(stats[0].MedianBaseline());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Only the mixed class at length 100 carries a goal; the other rows pass 0.
        const bool goalRow = length == 100 && std::string(classes[i].name) == "mixed";
        table.AddRatio("VantrixExt, " + labels[i], CResultTable::Duration(stats[i].MedianSubject()), baselineText,
                       stats[i], goalRow ? Bench::kMixedCallGoal : 0);
    }
    if (length == kDispatchLengths[2]) {
        table.AddRatio("per character beyond the call: dearest class / cheapest",
                       CResultTable::Duration(classSpread.MedianSubject()),
                       CResultTable::Duration(classSpread.MedianBaseline()), classSpread, Bench::kCharClassGoal);
    }
    for (BSTR input : inputs)
        SysFreeString(input);
    SysFreeString(emptyData);
}
}  // namespace

void CEncoderBench::RunDispatch(CResultTable& table)
{
    table.AddSection("VantrixExt through IDispatch as a macro calls it (by-reference strings, name looked up once)");
    // The registration is held to the end of the function, after the encoder's inner scope has
    // released it and CoFreeUnusedLibraries has run.
    CRegisteredEncoder registration;
    {
        EncoderClient encoder;
        // An early return still runs the destructors, so a registration that succeeded is undone.
        if (!registration.IsRegistered() || FAILED(encoder.Create(Bench::kEncoderProgId))) {
            table.AddValue("cannot register or create Vantrix.Encoder", "skipped");
            return;
        }
        const CMacroMethod empty(encoder.Dispatch(), L"CalcCheckSum");
        const CMacroMethod vantrixExt(encoder.Dispatch(), L"VantrixExt");
        if (empty.IsValid() && vantrixExt.IsValid()) {
            for (int length : kDispatchLengths)
                RunDispatchLength(table, empty, vantrixExt, length);
        } else {
            table.AddValue("the encoder's methods are not found by name", "skipped");
        }
    }
    // The encoder is released: its module may go.
    CoFreeUnusedLibraries();
}

void CEncoderBench::RunInProcess(CResultTable& table)
{
    // Unlike RunDispatch, this section runs no uncounted first round.
    table.AddSection("Full ASCII conversion in process, against a table-lookup reference");
    const CReferenceFullAscii reference;
    const std::vector<SampleTextClass>& classes = CSampleText::Classes();
    std::vector<std::string> inputs;
    for (const SampleTextClass& textClass : classes)
        inputs.push_back(CSampleText::Make(textClass, kInProcessLength));

    // Both must give the same text, else the comparison means nothing.
    for (const std::string& input : inputs) {
        std::string expected;
        reference.Convert(input, expected);
        // A mismatch only prints a warning; the timing still goes ahead.
        if (CVantrixEncoding::FullAscii(input) != expected)
            std::printf("warning: the reference and the encoder differ on \"%.40s...\"\n", input.c_str());
    }

    std::string form;
    std::vector<int> referenceCounts;
    std::vector<int> ownCounts;
    for (const std::string& input : inputs) {
        referenceCounts.push_back(CBatchTimer::Calibrate([&] { reference.Convert(input, form); }));
        ownCounts.push_back(CBatchTimer::Calibrate([&] { form = CVantrixEncoding::FullAscii(input); }));
    }
    std::vector<CRatioStats> stats(inputs.size());
    CRatioStats classSpread;
    for (int round = 0; round < Bench::kRounds; ++round) {
        // Each class starts at its full-batch cost per character and is then lowered by the best
        // short batch.
        std::vector<double> perChar(inputs.size(), 0.0);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::string& input = inputs[i];
            const double baseline =
                CBatchTimer::SecondsPerRun([&] { reference.Convert(input, form); }, referenceCounts[i]);
            const double subject =
                CBatchTimer::SecondsPerRun([&] { form = CVantrixEncoding::FullAscii(input); }, ownCounts[i]);
            stats[i].Add(baseline, subject);
            // For example, 1000 characters at 2 µs give 2 ns per character.
            perChar[i] = subject / static_cast<double>(input.size());
        }
        // The classes are compared across batches timed at different moments, with no baseline
        // in between: each class's best of many short batches timed in turn with the others', so
        // that a batch the machine's other work held up does not make its class look dear.
        for (int batch = 0; batch < kClassBatches; ++batch) {
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                const std::string& input = inputs[i];
                const double subject = CBatchTimer::SecondsPerRun([&] { form = CVantrixEncoding::FullAscii(input); },
                                                                  std::max(1, ownCounts[i] / kClassBatchShare));
                perChar[i] = std::min(perChar[i], subject / static_cast<double>(input.size()));
            }
        }
        // The cheapest class goes in as the baseline and the dearest as the subject, so the ratio
        // is dearest / cheapest.
        classSpread.Add(*std::min_element(perChar.begin(), perChar.end()),
                        *std::max_element(perChar.begin(), perChar.end()));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const double size = static_cast<double>(inputs[i].size());
        // Throughput is characters / median seconds / 1e6; for example, 1000 characters in 2 µs
        // gives 500.0 M chars/s.
        table.AddRatio("FullAscii, " + ClassLabel(classes[i], inputs[i]),
                       CResultTable::Format("%.1f M chars/s", size / stats[i].MedianSubject() / 1e6),
                       CResultTable::Format("%.1f M chars/s", size / stats[i].MedianBaseline() / 1e6), stats[i]);
    }
    table.AddRatio("per character: dearest class / cheapest", CResultTable::Duration(classSpread.MedianSubject()),
                   CResultTable::Duration(classSpread.MedianBaseline()), classSpread, Bench::kCharClassGoal);
}
