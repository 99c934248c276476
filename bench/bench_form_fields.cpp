// Setting up a form: 30 fields (one-line inputs, read-only Persian paragraphs
// and dates) against 30 bare text fields that the text putter fills with the
// same texts, in the same run. The goal is under twice the bare reference.
#include "TextPutter.h"
#include "UnicodeStatic.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/screens/Library.h"
#include "platform/storage/NamedStore.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "support/ScriptedTextInput.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::display::TextField;
using popForm::PopField;
using popForm::PopFieldDate;

namespace {

constexpr int fieldsOfEachKind = 10;

const QString label = QStringLiteral("نشانی گیرنده");
const QString line = QStringLiteral("تهران خیابان انقلاب کوچه یکم پلاک ۱۲");
const QString paragraph = QStringLiteral(
    "مرسوله شما امروز در اداره پست تهران پذیرش شد و فردا به نشانی گیرنده تحویل می‌شود. "
    "برای پیگیری از شماره رهگیری استفاده کنید و در صورت نیاز با مرکز پاسخگویی تماس بگیرید.");
const QDateTime birth(QDate(1991, 8, 11), QTime(0, 0));

// A form on the stage, its fields made once, and the bare fields beside it.
struct Form
{
    Form()
    {
        platform::storage::NamedStore::setDefaultFolder(folder.path());
        UnicodeStatic::setID(QStringLiteral("newId"));
        TextPutter::defaultResolution = 1;
        auto& library = platform::screens::Library::shared();
        for (int i = 0; i < fieldsOfEachKind; ++i) {
            for (const char* symbol : {"PopField", "PopField"})
                texts.push_back(qobject_cast<PopField*>(add(library.create(QString::fromLatin1(symbol)))));
            dates.push_back(qobject_cast<PopFieldDate*>(add(library.create(QStringLiteral("PopFieldDate")))));
        }
        for (int i = 0; i < 3 * fieldsOfEachKind; ++i) {
            auto clip = make<Clip>();
            auto field = make<TextField>();
            platform::text::TextFormat format;
            format.character.font = QStringLiteral("B Yekan");
            format.character.size = 28;
            format.paragraph.align = platform::text::Align::Right;
            field->engine().setDefaultFormat(format);
            field->engine().setEmbedFonts(true);
            field->engine().setSize(560, i % 3 == 1 ? 150 : 50);
            clip->addChild(field);
            runtime.stage().addChild(clip);
            bare.push_back(field);
        }
        setUpForm();
        fillBare();
    }

    Clip* add(const Ref<Clip>& clip)
    {
        runtime.stage().addChild(clip);
        return clip.get();
    }

    void setUpForm()
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i % 2 == 0)
                texts[i]->setUp(label, line);
            else
                texts[i]->setUp(label, paragraph, QStringLiteral("default"), false, false, true, 3);
        }
        for (PopFieldDate* date : dates)
            date->setUp(label, birth, true);
        runtime.clock().stepFrame();
    }

    // The same texts put as the fields put them: each field's label (a
    // snapshot on a date field), then its value: a line or the date as it is
    // written, a snapshot; a paragraph, cached, in snapshots.
    void fillBare()
    {
        for (std::size_t i = 0; i < bare.size(); ++i) {
            TextField& field = *bare[i];
            const bool date = i % 3 == 2;
            TextPutter::OnButton(field, label, true, date, !date);
            if (i % 3 == 1)
                TextPutter::onTextArea(field, paragraph, true, true, true);
            else
                TextPutter::OnButton(field, date ? QStringLiteral("1370/5/20") : line, true, true);
        }
        runtime.clock().stepFrame();
    }

    QTemporaryDir folder;
    platform::runtime::Runtime runtime{platform::runtime::ClockMode::Manual};
    ScriptedTextInputs inputs;
    std::vector<PopField*> texts;
    std::vector<PopFieldDate*> dates;
    std::vector<Ref<TextField>> bare;
};

// Each kind of field alone, to see where the time goes.
void BM_FieldKind(benchmark::State& state)
{
    Form form;
    const int kind = int(state.range(0));
    for (auto _ : state) {
        if (kind == 2) {
            for (PopFieldDate* date : form.dates)
                date->setUp(label, birth, true);
        } else {
            for (std::size_t i = std::size_t(kind); i < form.texts.size(); i += 2)
                if (kind == 0)
                    form.texts[i]->setUp(label, line);
                else
                    form.texts[i]->setUp(label, paragraph, QStringLiteral("default"), false, false, true, 3);
        }
        form.runtime.clock().stepFrame();
    }
    state.SetLabel(kind == 0 ? "one-line inputs" : kind == 1 ? "read-only paragraphs" : "dates");
}
BENCHMARK(BM_FieldKind)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FormSetUp(benchmark::State& state)
{
    Form form;
    for (auto _ : state)
        form.setUpForm();
}
BENCHMARK(BM_FormSetUp)->Unit(benchmark::kMillisecond);

void BM_BareTextPutter(benchmark::State& state)
{
    Form form;
    for (auto _ : state)
        form.fillBare();
}
BENCHMARK(BM_BareTextPutter)->Unit(benchmark::kMillisecond);

// Both in each round, so that the ratio compares the same moments of the run.
void BM_FormAgainstBare(benchmark::State& state)
{
    Form form;
    using Clock = std::chrono::steady_clock;
    Clock::duration formTime{}, bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        form.setUpForm();
        const auto middle = Clock::now();
        form.fillBare();
        const auto end = Clock::now();
        formTime += middle - start;
        bareTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["formPerBare"] = double(formTime.count()) / double(bareTime.count());
}
BENCHMARK(BM_FormAgainstBare)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
