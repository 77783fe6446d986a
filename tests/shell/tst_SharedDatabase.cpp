#include "commands/DataSourceChoice.h"
#include "commands/frmDataSource.h"
#include "core/Application.h"
#include "core/SharedDatabase.h"
#include "data/DataSource.h"
#include "data/ServerCopy.h"
#include "data/ServerSource.h"
#include "diary/DiaryStore.h"
#include "dowsing/DowsingStore.h"
#include "support/TestServer.h"
#include "support/TestSupport.h"
#include "ui/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Choosing the shared database, making its tables, and moving the records and the diary between it and the files.
class tst_SharedDatabase : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void addresses_readAsLibpqDoes_andNeverKeepThePassword_data();
    void addresses_readAsLibpqDoes_andNeverKeepThePassword();
    void emptyDatabase_getsTheTablesOnlyAfterAsking();
    void atStart_withNoSecretStore_thePasswordIsAsked();
    void testConnection_saysInWordsWhatIsWrong();
    void tls_verifyFull_takesTheServersNameAndRefusesAnother_data();
    void tls_verifyFull_takesTheServersNameAndRefusesAnother();
    void localFiles_copiedUp_backedUpFromASnapshot_andRestoredWhole();

  private:
    // Records and entries written into the two files of the application folder, through the file store.
    void fillLocalFiles();
    std::unique_ptr<TestEnvironment> env;
};

void tst_SharedDatabase::init() {
    // What the copies and schemas hold comes from the tools, as in the program.
    DowsingStore::DescribeData();
    DiaryStore::DescribeData();
    env = std::make_unique<TestEnvironment>();
    DataSource::closeAll();
    // Reading addresses needs no server.
    if (!TestServer::Available() &&
        qstrcmp(QTest::currentTestFunction(), "addresses_readAsLibpqDoes_andNeverKeepThePassword") != 0) {
        TEST_SERVER_OR_SKIP("choosing, filling and reaching a shared database");
    }
}

void tst_SharedDatabase::cleanup() {
    DataSource::closeAll();
    env.reset();
}

void tst_SharedDatabase::addresses_readAsLibpqDoes_andNeverKeepThePassword_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name"); // empty: refused
    QTest::newRow("host and port") << "postgresql://ann:secret@db.example:6543/coven?sslmode=verify-full"
                                   << "ann@db.example:6543/coven";
    QTest::newRow("socket folder") << "postgres://ann@/coven?host=/run/postgresql"
                                   << "ann@/run/postgresql:5432/coven";
    QTest::newRow("user and database like placeholders") << "postgresql://ann%253@db.example/%251%25L2"
                                                         << "ann%3@db.example:5432/%1%L2";
    QTest::newRow("no user") << "postgresql://db.example/coven"
                             << "";
    QTest::newRow("no database") << "postgresql://ann@db.example"
                                 << "";
    QTest::newRow("unknown TLS mode") << "postgresql://ann@db.example/coven?sslmode=maybe"
                                      << "";
    QTest::newRow("another scheme") << "mysql://ann@db.example/coven"
                                    << "";
}

void tst_SharedDatabase::addresses_readAsLibpqDoes_andNeverKeepThePassword() {
    QFETCH(QString, url);
    QFETCH(QString, name);
    QString why;
    const std::optional<SharedDatabase> read = SharedDatabase::fromUrl(url, &why);
    QCOMPARE(read.has_value(), !name.isEmpty());
    if (!read) {
        QVERIFY(!why.isEmpty());
        QVERIFY(!why.contains(u"secret"_s));
        return;
    }
    QCOMPARE(read->name(), name);
    QVERIFY(!read->url().contains(u"secret"_s));
    QVERIFY(SharedDatabase::fromUrl(read->url())->sameAs(*read));
    SaveDataSource(read);
    QVERIFY(SavedDataSource()->sameAs(*read));
    QSettings settings(ExecutableName(), ExecutableName());
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("secret"));
}

void tst_SharedDatabase::emptyDatabase_getsTheTablesOnlyAfterAsking() {
    env->services.sharedDatabase = TestServer::EmptyDatabase(u"t_shared_empty"_s);
    QVERIFY(env->services.sharedDatabase);
    env->boxes.answer(MsgResult::No);
    QVERIFY(!DataSourceChoice::PrepareSharedDatabase(nullptr));
    QCOMPARE(*ServerSource::of(*env->services.sharedDatabase).schema(), ServerSource::Schema::Empty);
    env->boxes.answer(MsgResult::Yes);
    QVERIFY(DataSourceChoice::PrepareSharedDatabase(nullptr));
    QVERIFY(env->boxes.texts().last().contains(u"is empty"_s));
    // Made once: asked no more.
    QVERIFY(DataSourceChoice::PrepareSharedDatabase(nullptr));
    QCOMPARE(env->boxes.shown().size(), 2);
}

void tst_SharedDatabase::atStart_withNoSecretStore_thePasswordIsAsked() {
    const std::optional<SharedDatabase> made = TestServer::Database();
    QVERIFY(made);
    const SharedDatabase database = *made;
    int asked = 0;
    env->services.readSecret = [](const QString&) { return std::nullopt; };
    env->services.askPassword = [&](const SharedDatabase& which) {
        ++asked;
        return which.sameAs(database) ? std::optional<QString>(database.password) : std::nullopt;
    };
    // A password refused is asked for again.
    SharedDatabase typo = database;
    typo.password = u"typo"_s;
    env->boxes.answer(MsgResult::Retry);
    DataSourceChoice::ChooseAtStart(typo.url().replace(u"postgresql://velloran@"_s, u"postgresql://velloran:typo@"_s));
    QCOMPARE(asked, 1);
    QCOMPARE(env->boxes.shown().size(), 1);
    QVERIFY(env->boxes.texts().first().startsWith(u"The shared database could not be opened: the server "_s));
    DataSourceChoice::ChooseAtStart(database.url());
    QCOMPARE(asked, 2);
    QVERIFY(env->services.sharedDatabase && env->services.sharedDatabase->sameAs(database));
    QCOMPARE(env->services.sharedDatabase->password, database.password);
    // With the password in libpq's password file, nothing is asked and the database opens.
    QTemporaryDir folder;
    QFile passwords(folder.filePath(u"pgpass"_s));
    QVERIFY(passwords.open(QIODevice::WriteOnly));
    passwords.write("*:*:*:velloran:" + database.password.toUtf8() + "\n");
    passwords.close();
    QVERIFY(passwords.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    qputenv("PGPASSFILE", passwords.fileName().toLocal8Bit());
    DataSource::closeAll();
    DataSourceChoice::ChooseAtStart(database.url());
    QCOMPARE(asked, 2);
    QVERIFY(env->services.sharedDatabase && env->services.sharedDatabase->password.isEmpty());
    QCOMPARE(ServerSource::probe(*env->services.sharedDatabase).value_or(ServerSource::Schema::Foreign),
             ServerSource::Schema::Current);
    qunsetenv("PGPASSFILE");
    // "files" on the command line wins over a saved choice.
    SaveDataSource(database);
    DataSourceChoice::ChooseAtStart(u"files"_s);
    QVERIFY(!env->services.sharedDatabase);
}

void tst_SharedDatabase::tls_verifyFull_takesTheServersNameAndRefusesAnother_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("tlsMode");
    QTest::addColumn<bool>("taken");
    QTest::newRow("its address, verify-full") << "127.0.0.1"
                                              << "verify-full" << true;
    QTest::newRow("its name, verify-full") << "localhost"
                                           << "verify-full" << true;
    QTest::newRow("another address, verify-full") << "127.0.0.2"
                                                  << "verify-full" << false;
    QTest::newRow("another address, verify-ca") << "127.0.0.2"
                                                << "verify-ca" << true;
}

void tst_SharedDatabase::tls_verifyFull_takesTheServersNameAndRefusesAnother() {
    QFETCH(QString, host);
    QFETCH(QString, tlsMode);
    QFETCH(bool, taken);
    const std::optional<SharedDatabase> made = TestServer::Database();
    QVERIFY(made);
    const StoreResult<ServerSource::Schema> reached = ServerSource::probe(TestServer::OverTcp(*made, tlsMode, host));
    QVERIFY2(reached.has_value() == taken, qPrintable(reached ? QString() : reached.error().text()));
    if (!taken) {
        QCOMPARE(reached.error().cause, StoreCause::Denied);
    }
}

void tst_SharedDatabase::testConnection_saysInWordsWhatIsWrong() {
    const std::optional<SharedDatabase> made = TestServer::Database();
    QVERIFY(made);
    SharedDatabase database = *made;
    env->services.sharedDatabase = database;
    frmDataSource dialog;
    database.password = u"wrong"_s;
    dialog.show(database);
    QVERIFY(!dialog.testConnection());
    const QString said = Control<QLabel>(&dialog, "lblTestResult")->text();
    QVERIFY2(said.contains(database.name()) && said.contains(u"refused"_s), qPrintable(said));
    QVERIFY(!said.contains(u"wrong"_s));
    Control<QLineEdit>(&dialog, "txtPassword")->setText(u"velloran-test"_s);
    QVERIFY(dialog.testConnection());
    QVERIFY(Control<QLabel>(&dialog, "lblTestResult")->text().startsWith(u"Connected to"_s));
    // Refused again while a connection to that database, opened with the right password, stands.
    Control<QLineEdit>(&dialog, "txtPassword")->setText(u"wrong"_s);
    QVERIFY(!dialog.testConnection());
    // The CA file is chosen for the server only.
    SetOpenFileChooser([](const QString&) { return QStringLiteral("/etc/ssl/ca.pem"); });
    Control<QPushButton>(&dialog, "cmdBrowseCaFile")->click();
    QCOMPARE(Control<QLineEdit>(&dialog, "txtCaFile")->text(), QStringLiteral("/etc/ssl/ca.pem"));
    Control<QRadioButton>(&dialog, "optFiles")->setChecked(true);
    QVERIFY(!Control<QPushButton>(&dialog, "cmdBrowseCaFile")->isEnabled());
}

void tst_SharedDatabase::fillLocalFiles() {
    QVERIFY(env->copyIntoAppFolder(QStringLiteral(VELLORAN_EMPTY_DOWSING_FILE)));
    QVERIFY(env->copyIntoAppFolder(QStringLiteral(VELLORAN_EMPTY_DIARY_FILE)));
    RawDatabase dowsing(QDir(env->appFolder()).filePath(u"Dowsing.dll"_s));
    QVERIFY(dowsing.exec(u"INSERT INTO Details (Date, Name, Notes, IdNumber) VALUES ('2006-03-07', 'ZOË', 'first', 5), "
                         u"(NULL, 'O''NEIL', 'second', 9)"_s));
    RawDatabase diary(QDir(env->appFolder()).filePath(u"diary.dll"_s));
    QVERIFY(diary.exec(u"INSERT INTO tblspell (keyword, meaning, \"Index\") VALUES ('moon', 'water\r\nsilver', 3)"_s));
}

void tst_SharedDatabase::localFiles_copiedUp_backedUpFromASnapshot_andRestoredWhole() {
    fillLocalFiles();
    env->services.sharedDatabase = TestServer::Database();
    QVERIFY(env->services.sharedDatabase);
    RawDatabase server(QString{});
    // Up, with their numbers, into an empty database; the next number comes after them.
    QCOMPARE(ServerCopy::FilesToServer(env->appFolder(), true), QString());
    QCOMPARE(server.column(u"SELECT IdNumber || Name || coalesce(Date, '-') FROM Details ORDER BY IdNumber"_s),
             QStringList({u"5ZOË2006-03-07"_s, u"9O'NEIL-"_s}));
    QVERIFY(server.exec(u"INSERT INTO Details (Name) VALUES ('LATER')"_s));
    QCOMPARE(server.column(u"SELECT max(IdNumber) FROM Details"_s), QStringList{u"10"_s});
    QCOMPARE(*ServerCopy::RowsOnServer(), 4);

    // A backup from the server: two files that the file store reads as it reads its own.
    QTemporaryDir backup;
    QCOMPARE(ServerCopy::ServerToFiles(backup.path()), QString());
    QCOMPARE(RawDatabase(backup.filePath(u"Dowsing.dll"_s)).column(u"SELECT Name FROM Details ORDER BY IdNumber"_s),
             QStringList({u"ZOË"_s, u"O'NEIL"_s, u"LATER"_s}));
    QCOMPARE(RawDatabase(backup.filePath(u"diary.dll"_s)).column(u"SELECT meaning FROM tblspell"_s),
             QStringList{u"water\r\nsilver"_s});

    // Restored whole over later changes; a backup with a damaged file changes nothing.
    QVERIFY(server.exec(u"DELETE FROM Details"_s));
    QCOMPARE(ServerCopy::FilesToServer(backup.path(), true), QString());
    QCOMPARE(server.column(u"SELECT count(*) FROM Details"_s), QStringList{u"3"_s});
    QFile damaged(backup.filePath(u"diary.dll"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate) && damaged.write(QByteArray(4096, 'x')));
    damaged.close();
    QVERIFY(!ServerCopy::FilesToServer(backup.path(), true).isEmpty());
    QCOMPARE(server.column(u"SELECT count(*) FROM Details"_s), QStringList{u"3"_s});
    QCOMPARE(*ServerCopy::RowsOnServer(), 4);
}

QTEST_MAIN(tst_SharedDatabase)
#include "tst_SharedDatabase.moc"
