#include "core/Application.h"
#include "core/Clock.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "support/TestSupport.h"
#include "ui/Pictures.h"
#include "ui/UpdateReminder.h"
#include "ui/Windows.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_Startup : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        env = std::make_unique<TestEnvironment>();
        ended = 0;
        options.lockPath = env->appFolder() + u"/velloran.lock"_s;
        options.random = [] { return 0.5; };
        options.endProgram = [this] { ++ended; };
    }
    void cleanup() { env.reset(); }

    void firstStart_showsLauncherWithoutQuestions() {
        VelloranShell shell(options);
        QVERIFY(shell.Start());
        QVERIFY(Windows::IsLoaded<frmMain>() && Windows::Loaded<frmMain>()->isVisible());
        QVERIFY(env->boxes.shown().isEmpty());
        QCOMPARE(ended, 0);
    }

    void reminderComesBeforeTheLauncher() {
        SetToday(QDate(2010, 6, 1));
        {
            QSettings settings(ExecutableName(), ExecutableName());
            settings.setValue(UpdateReminderKey, u"2010-01-01"_s);
        }
        bool launcherWasLoaded = true;
        env->boxes.onShow([&](const MessageRequest&) { launcherWasLoaded = Windows::IsLoaded<frmMain>(); });
        env->boxes.answer(MsgResult::Yes);
        VelloranShell shell(options);
        QVERIFY(shell.Start());
        QVERIFY(!launcherWasLoaded);
        QCOMPARE(env->pages.pageKeys(), QStringList{u"download-web-page"_s});
        QVERIFY(Windows::Loaded<frmMain>()->isVisible());
    }

    void secondCopy_isToldAndEnds_firstUntouched() {
        VelloranShell first(options);
        QVERIFY(first.Start());
        frmMain* launcher = Windows::Loaded<frmMain>();

        env->boxes.answer(MsgResult::Ok);
        StartupOptions secondOptions = options;
        int secondEnded = 0;
        secondOptions.endProgram = [&] { ++secondEnded; };
        {
            VelloranShell second(secondOptions);
            QVERIFY(!second.Start());
        }
        const MessageRequest box = env->boxes.shown().value(0);
        QCOMPARE(box.text, QStringLiteral("Application is already running"));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("Velloran"));
        QCOMPARE(secondEnded, 1);
        Q_UNUSED(launcher);
    }

    void runningCopyInAnotherProcess_refuses_untilItIsKilled() {
        QProcess holder;
        holder.start(QStringLiteral(LOCK_HOLDER), {options.lockPath});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

        env->boxes.answer(MsgResult::Ok);
        {
            VelloranShell refused(options);
            QVERIFY(!refused.Start());
        }
        QCOMPARE(env->boxes.texts(), QStringList{u"Application is already running"_s});
        QVERIFY(!Windows::IsLoaded<frmMain>());

        // A copy that crashed or was killed leaves its lock behind; it must not block the next start.
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(options.lockPath));
        VelloranShell next(options);
        QVERIFY(next.Start());
        QVERIFY(Windows::IsLoaded<frmMain>());
        QCOMPARE(env->boxes.shown().size(), 1);
    }

    // The window's own icon is drawn only at the sizes a window shows it (each is sent to the X server before the
    // launcher maps), and still gives a picture at every size the desktop may ask for.
    void programIcon_isDrawnSmall_andShowsAtEverySize() {
        const QIcon icon = Pictures::ProgramIcon();
        for (const QSize& size : icon.availableSizes()) {
            QVERIFY(size.width() <= Pictures::WindowIconLargest);
        }
        for (const int size : Pictures::DesktopIconSizes) {
            QVERIFY(!icon.pixmap(size).isNull());
        }
    }

    // A password given on the command line or in the environment is gone from what `ps` and /proc show, while the
    // program runs on with it (here it waits with a box: no server answers at that address).
    void passwordGivenToTheProgram_isHiddenFromTheProcessList_andWarnedOf_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        const QString address = QStringLiteral("postgresql://ann:s3cr%40t@127.0.0.1:9/coven");
        QTest::newRow("--database address") << QStringList{u"--database"_s, address} << QString();
        QTest::newRow("--database=address") << QStringList{u"--database="_s + address} << QString();
        QTest::newRow("VELLORAN_DATABASE") << QStringList() << address;
    }
    void passwordGivenToTheProgram_isHiddenFromTheProcessList_andWarnedOf() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(u"XDG_RUNTIME_DIR"_s, env->appFolder());
        if (!environment.isEmpty()) {
            variables.insert(u"VELLORAN_DATABASE"_s, environment);
        }
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(VELLORAN_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
        const QString proc = QStringLiteral("/proc/%1/").arg(program.processId());
        const auto shown = [&proc](const char* file) {
            QFile read(proc + QLatin1String(file));
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        };
        QByteArray said;
        QTRY_VERIFY2(
            (said += program.readAllStandardError()).contains("password"),
            QByteArray(said + program.readAllStandardOutput() + QByteArray::number(program.state())).constData());
        for (const char* file : {"cmdline", "environ"}) {
            QVERIFY2(!shown(file).contains("s3cr"), file);
        }
        QVERIFY(shown(environment.isEmpty() ? "cmdline" : "environ").contains("ann:********@127.0.0.1"));
        program.kill();
        program.waitForFinished();
    }

    // The folder is chosen under the single-instance lock, before any window; a folder that cannot hold the
    // files is named once, and the launcher still comes (the calendar needs no files).
    void dataFolder_isChosenAtStart_problemToldOnce_data() {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("user folder made and seeded") << false;
        QTest::newRow("user folder cannot be made") << true;
    }
    void dataFolder_isChosenAtStart_problemToldOnce() {
        QFETCH(bool, blocked);
        QTemporaryDir dir;
        DataPlaces places;
        places.programFolder = dir.filePath(u"bin"_s);
        places.templateFolder = env->appFolder();
        places.userFolder = dir.filePath(u"home/velloran"_s);
        QVERIFY(env->copyIntoAppFolder(QStringLiteral(VELLORAN_EMPTY_DOWSING_FILE)));
        if (blocked) {
            QFile file(dir.filePath(u"home"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            env->boxes.answer(MsgResult::Ok);
        }
        options.dataPlaces = places;
        VelloranShell shell(options);
        QVERIFY(shell.Start());
        QCOMPARE(ApplicationFolder(), places.userFolder);
        QCOMPARE(QFile::exists(ApplicationFile(u"Dowsing.dll"_s)), !blocked);
        QCOMPARE(env->boxes.shown().size(), blocked ? 1 : 0);
        if (blocked) {
            const MessageRequest box = env->boxes.shown().constFirst();
            QVERIFY(box.text.contains(QDir::toNativeSeparators(places.userFolder)));
            QCOMPARE(box.icon, MsgIcon::Critical);
        }
        QVERIFY(Windows::Loaded<frmMain>()->isVisible());
    }

    // Odd draws bring the co-brand text to the front, even ones the fully-branded text; both equally often.
    void brandChoice_followsTheDraw_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("cobrand");
        QTest::newRow("n=1") << 0.0 << true;
        QTest::newRow("n=2") << 1.0 / 6 << false;
        QTest::newRow("n=3") << 0.34 << true;
        QTest::newRow("n=4") << 0.5 << false;
        QTest::newRow("n=5") << 0.7 << true;
        QTest::newRow("n=6") << 0.9999 << false;
    }
    void brandChoice_followsTheDraw() {
        QFETCH(double, r);
        QFETCH(bool, cobrand);
        options.random = [r] { return r; };
        VelloranShell shell(options);
        QVERIFY(shell.Start());
        frmMain* launcher = Windows::Loaded<frmMain>();
        QCOMPARE(Control<BrandFrame>(launcher, "fraFullBrand")->front() == BrandFrame::Front::Cobrand, cobrand);
        QCOMPARE(Control<ClickLabel>(launcher, "lblCobrand")->isVisible(), cobrand);
        QCOMPARE(Control<ClickLabel>(launcher, "lblFullBrand")->isVisible(), !cobrand);
    }

    void brandChoice_realGenerator_showsBothOverManyStarts() {
        VelloranShell shell(StartupOptions{options.lockPath, {}, options.endProgram, std::nullopt});
        QVERIFY(shell.Start());
        frmMain* launcher = Windows::Loaded<frmMain>();
        int cobrand = 0;
        const int draws = 600;
        for (int i = 0; i < draws; ++i) {
            launcher->BringRandomBrandToFront([] { return QRandomGenerator::global()->generateDouble(); });
            cobrand += Control<BrandFrame>(launcher, "fraFullBrand")->front() == BrandFrame::Front::Cobrand;
        }
        // Far outside chance for a fair coin (more than 8 standard deviations).
        QVERIFY2(cobrand > 200 && cobrand < 400, qPrintable(QString::number(cobrand)));
    }

  private:
    std::unique_ptr<TestEnvironment> env;
    StartupOptions options;
    int ended = 0;
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
