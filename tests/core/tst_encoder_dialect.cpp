// The stored-value encoder and the SQL that the dialect renders for each engine.
#include "core/db/dialect.h"
#include "core/db/encoder.h"

#include <QSet>
#include "support/test_main.h"

#include <QtTest>

using namespace drav;

// Needs no database: the encoder and the dialect are checked purely by the bytes and the SQL text
// that they return.
class TstEncoderDialect : public QObject {
  Q_OBJECT
 private slots:
  // Symbols 0 to 63 stand for six bits each and symbol 64 is the pad. A symbol that occurred twice
  // would make decoding ambiguous, and a blank or control character could get lost where a value
  // is kept as text.
  void alphabetIsSixtyFiveDistinctPrintables() {
    const QByteArray a(kStoredValueAlphabet);
    QCOMPARE(a.size(), 65);
    QSet<char> seen;
    for (char c : a) {
      QVERIFY(c > ' ' && c < 127);
      seen.insert(c);
    }
    QCOMPARE(seen.size(), 65);
  }

  // Three bytes become four symbols. One byte left over takes two symbols and two pads, two bytes
  // take three symbols and one pad. "ABCD" is one full group and one byte over: 4 + 2 symbols and
  // 2 pads, eight characters in all.
  void encodeLengthsAndPads_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("pads");
    QTest::newRow("empty") << QByteArray() << 0 << 0;
    QTest::newRow("one byte") << QByteArray("A") << 2 << 2;
    QTest::newRow("two bytes") << QByteArray("AB") << 3 << 1;
    QTest::newRow("three bytes") << QByteArray("ABC") << 4 << 0;
    QTest::newRow("four bytes") << QByteArray("ABCD") << 6 << 2;
  }
  void encodeLengthsAndPads() {
    QFETCH(QByteArray, input);
    QFETCH(int, symbols);
    QFETCH(int, pads);
    const QByteArray out = EncodeBytes(input);
    const char pad = kStoredValueAlphabet[64];
    QCOMPARE(out.size(), symbols + pads);
    QCOMPARE(int(out.count(pad)), pads);
    // The pads have been counted over the whole output; with none among the first symbols they can
    // stand only at the end.
    QVERIFY(!out.left(symbols).contains(pad));
  }

  // Stored values must keep decoding after any change of the code: pin a few encodings.
  void knownEncodings() {
    // "A" is 01000001. Its first six bits are 010000, and the two left over, filled up with zeros,
    // are 010000 again: symbol 16 twice, then two pads.
    QCOMPARE(EncodeBytes("A"), QByteArray("YY!!"));
    // The length is given because the bytes are zeros: taken as a C string, the literal would end
    // before its first byte. All bits zero show symbol 0, all bits one in the next line show
    // symbol 63.
    QCOMPARE(EncodeBytes(QByteArray("\x00\x00\x00", 3)), QByteArray("kkkk"));
    QCOMPARE(EncodeBytes(QByteArray("\xff\xff\xff", 3)), QByteArray("IIII"));
    QCOMPARE(EncodeStr(QStringLiteral("sa")), QString::fromLatin1(EncodeBytes("sa")));
  }

  void roundTripOfEveryByte() {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    // The lengths are 0, 37, 74 and so on to 222. As 37 leaves 1 when divided by 3, they go
    // through groups that end full, one byte over and two bytes over. The whole 256 bytes are not
    // among them and follow in a check of their own.
    for (int n = 0; n <= 256; n += 37) QCOMPARE(DecodeBytes(EncodeBytes(all.left(n))), all.left(n));
    QCOMPARE(DecodeBytes(EncodeBytes(all)), all);
  }

  void roundTripOfKoreanText() {
    const QString text = QStringLiteral("서울특별시 강남구 테헤란로 1 (주)퀵서비스");
    const QString enc = EncodeStr(text);
    QVERIFY(!enc.contains(QStringLiteral("서울")));
    QCOMPARE(DecodeStr(enc), text);
    // Korean text is encoded as code page 949: two bytes a character.
    QCOMPARE(DecodeBytes(EncodeStr(QStringLiteral("가")).toLatin1()), QByteArray("\xb0\xa1"));
  }

  // DecodeBytes is lenient: a character outside the alphabet counts as symbol 0 and raises no
  // error. Four zero symbols are 24 zero bits, hence three zero bytes. DecodeStoredStr, tested
  // further down, refuses such input.
  void decodeOfForeignCharactersCountsThemAsZero() {
    const QByteArray zero(4, kStoredValueAlphabet[0]);
    QCOMPARE(DecodeBytes("@#$%"), DecodeBytes(zero));
    QCOMPARE(DecodeBytes("@#$%"), QByteArray(3, '\0'));
    // Four Korean characters count as four positions, one group, and not as their eight bytes in
    // code page 949, which would give six zeros.
    QCOMPARE(DecodeStr(QStringLiteral("가나다라")), QString(QChar(0)).repeated(3));
  }

  void decodeOfShortInput() {
    QCOMPARE(DecodeBytes(""), QByteArray());
    // One symbol carries six bits, too few for a byte, so nothing comes out.
    QCOMPARE(DecodeBytes("k"), QByteArray());
    // A group cut short: the missing positions count as the pad.
    QCOMPARE(DecodeBytes("YY"), QByteArray("A"));
  }

  // A stored value is used only when it decodes cleanly: it must be what EncodeStr writes.
  void storedValuesDecodeCleanlyOrNotAtAll_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString() << true << QString();
    QTest::newRow("one byte") << QStringLiteral("YY!!") << true << QStringLiteral("A");
    QTest::newRow("korean") << EncodeStr(QStringLiteral("퀵서비스")) << true << QStringLiteral("퀵서비스");
    QTest::newRow("password") << EncodeStr(QStringLiteral("s3cr;et}")) << true << QStringLiteral("s3cr;et}");
    // DecodeBytes accepts a group cut short, as decodeOfShortInput shows; here the same leniency
    // would let a damaged value pass as a good one.
    QTest::newRow("cut short") << QStringLiteral("YY!") << false << QString();
    QTest::newRow("a symbol too many") << QStringLiteral("YY!!k") << false << QString();
    QTest::newRow("foreign character") << QStringLiteral("Y@!!") << false << QString();
    QTest::newRow("blank") << QStringLiteral("YY !") << false << QString();
    QTest::newRow("non-ascii") << QStringLiteral("가나다라") << false << QString();
    // Both groups are valid alone and mean "A", but EncodeStr writes the two letters as one group
    // with a single pad. Pads before the last group therefore mean that the value was not written
    // by it.
    QTest::newRow("pad inside") << QStringLiteral("YY!!YY!!") << false << QString();
    QTest::newRow("pad first") << QStringLiteral("!YYY") << false << QString();
    // Two symbols hold twelve bits for one byte, so the last four must be zero. In R they are not:
    // the byte could be read, yet encoding it again would give another text.
    QTest::newRow("stray bits") << QStringLiteral("YR!!") << false << QString();
    // Well formed as symbols, but the three bytes are all 0xff, which is no text in code page 949.
    QTest::newRow("not code page 949") << QStringLiteral("IIII") << false << QString();
  }
  void storedValuesDecodeCleanlyOrNotAtAll() {
    QFETCH(QString, stored);
    QFETCH(bool, clean);
    QFETCH(QString, text);
    // The optional keeps an empty value apart from a refused one: an empty stored text is clean
    // and gives an empty string, a damaged one gives no value.
    const std::optional<QString> got = DecodeStoredStr(stored);
    QCOMPARE(got.has_value(), clean);
    if (clean) QCOMPARE(*got, text);
  }

  void valuesThatSurviveTheEncoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("survives");
    QTest::newRow("ascii") << QStringLiteral("sql.example.local") << true;
    QTest::newRow("punctuation") << QStringLiteral("p@ss;w{o}rd=?!") << true;
    QTest::newRow("korean") << QStringLiteral("번개퀵서비스") << true;
    QTest::newRow("empty") << QString() << true;
    // Neither this emoji nor the Thai text below has a code in code page 949, so encoding would
    // lose characters. SurvivesEncoding lets a caller find that out before the value is stored.
    QTest::newRow("emoji") << QStringLiteral("pass\U0001F600") << false;
    QTest::newRow("thai") << QStringLiteral("รหัส") << false;
  }
  void valuesThatSurviveTheEncoding() {
    QFETCH(QString, text);
    QFETCH(bool, survives);
    QCOMPARE(SurvivesEncoding(text), survives);
    // Compared as optionals, so a refusal by the strict decoder fails the test just as a changed
    // text does.
    if (survives) QCOMPARE(DecodeStoredStr(EncodeStr(text)), std::optional<QString>(text));
  }

  void dialectRenderings_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    const int pg = int(SqlEngine::PostgreSQL), ms = int(SqlEngine::SqlServer);
    // Each fragment brings its own blanks and is empty for the engine that lacks it, so the
    // statement has none around the markers. PostgreSQL fills in only the last, " LIMIT 1"; SQL
    // Server fills in "TOP 1 " and " WITH(NOLOCK)". A blank too many would fail the exact
    // comparison.
    auto build = [](int e) {
      Dialect d{SqlEngine(e)};
      return QStringLiteral("SELECT %1f_no FROM q_process_h%2 WHERE f_no = ?%3").arg(d.top(1), d.noLock(), d.limit(1));
    };
    QTest::newRow("pg row limit") << pg << build(pg) << "SELECT f_no FROM q_process_h WHERE f_no = ? LIMIT 1";
    QTest::newRow("ms row limit") << ms << build(ms)
                                  << "SELECT TOP 1 f_no FROM q_process_h WITH(NOLOCK) WHERE f_no = ?";
    // On PostgreSQL the procedure is a function whose rows are selected, on SQL Server it is run
    // by EXEC without parentheses. With no arguments EXEC must not leave a blank at the end.
    QTest::newRow("pg procedure") << pg << Dialect(SqlEngine::PostgreSQL).procedureCall("svr_get_company_update", 2)
                                  << "SELECT * FROM svr_get_company_update(?, ?)";
    QTest::newRow("ms procedure") << ms << Dialect(SqlEngine::SqlServer).procedureCall("svr_get_company_update", 2)
                                  << "EXEC svr_get_company_update ?, ?";
    QTest::newRow("ms procedure without arguments")
        << ms << Dialect(SqlEngine::SqlServer).procedureCall("svr_x", 0) << "EXEC svr_x";
    QTest::newRow("scalar function") << ms << Dialect(SqlEngine::SqlServer).scalarFunction("fnChkInsungPermit", 4)
                                     << "dbo.fnChkInsungPermit(?, ?, ?, ?)";
    // The dbo prefix stays on PostgreSQL, where it names a schema that has to exist in the
    // database.
    QTest::newRow("table function") << pg << Dialect(SqlEngine::PostgreSQL).tableFunction("fnList", 1)
                                    << "dbo.fnList(?)";
    // SQL Server names the archive as another database, with dbo as the schema; on PostgreSQL
    // mv002 is a schema of the same database.
    QTest::newRow("ms archive") << ms << Dialect(SqlEngine::SqlServer).archiveTable("q_process_hx")
                                << "mv002.dbo.q_process_hx";
    QTest::newRow("pg archive") << pg << Dialect(SqlEngine::PostgreSQL).archiveTable("q_process_hx")
                                << "mv002.q_process_hx";
    // The empty part between the two dots leaves the schema to SQL Server's default for the user.
    QTest::newRow("ms main table") << ms << Dialect(SqlEngine::SqlServer).mainTable("q_kmc_order")
                                   << "MV001..q_kmc_order";
    QTest::newRow("pg main table") << pg << Dialect(SqlEngine::PostgreSQL).mainTable("q_kmc_order") << "q_kmc_order";
    const Dialect msd(SqlEngine::SqlServer), pgd(SqlEngine::PostgreSQL);
    QTest::newRow("ms index hint") << ms << msd.noLockIndex("IX_q_AddrCD_NewB_f_bldg")
                                   << " WITH(NOLOCK, INDEX(IX_q_AddrCD_NewB_f_bldg))";
    QTest::newRow("pg index hint") << pg << pgd.noLockIndex("IX_q_AddrCD_NewB_f_bldg") << "";
    // The text looked for comes first and the text searched second, as CHARINDEX wants them;
    // STRPOS takes them the other way round. Swapped arguments would raise no error, just find
    // nothing in most cases.
    QTest::newRow("ms position") << ms << msd.position("CONCAT(f_add_cd_2, '*')", "?")
                                 << "CHARINDEX(CONCAT(f_add_cd_2, '*'), ?)";
    QTest::newRow("pg position") << pg << pgd.position("CONCAT(f_add_cd_2, '*')", "?")
                                 << "STRPOS(?, CONCAT(f_add_cd_2, '*'))";
    QTest::newRow("ms length") << ms << msd.textLength("f_add_dong") << "LEN(f_add_dong)";
    QTest::newRow("pg length") << pg << pgd.textLength("f_add_dong") << "LENGTH(f_add_dong)";
    QTest::newRow("in list") << pg << Dialect::inList(3) << "(?, ?, ?)";
    QTest::newRow("ms session") << ms << msd.serverSessionCountSql()
                                << "SELECT COUNT(*) AS n FROM sys.dm_exec_sessions WHERE session_id = ?";
    QTest::newRow("pg session") << pg << pgd.serverSessionCountSql()
                                << "SELECT COUNT(*) AS n FROM pg_stat_activity WHERE pid = ?";
    QTest::newRow("ms temporary table") << ms << msd.temporaryTable("tmpCUSTOMER") << "#tmpCUSTOMER";
    // The name is split after "tmp" and put in lower case, the form to which PostgreSQL folds
    // unquoted names anyway.
    QTest::newRow("pg temporary table") << pg << pgd.temporaryTable("tmpCUSTOMER") << "tmp_customer";
    // Columns are declared with SQL Server's types. For PostgreSQL money becomes bigint, which
    // holds whole amounts, and tinyint, which it does not have, becomes smallint; int stays.
    QTest::newRow("ms create temporary") << ms
                                         << msd.createTemporaryTable("tmpORDER",
                                                                     {"f_no int", "f_amount money", "f_lvl tinyint"})
                                         << "CREATE TABLE #tmpORDER (f_no int, f_amount money, f_lvl tinyint)";
    QTest::newRow("pg create temporary")
        << pg << pgd.createTemporaryTable("tmpORDER", {"f_no int", "f_amount money", "f_lvl tinyint"})
        << "CREATE TEMPORARY TABLE tmp_order (f_no int, f_amount bigint, f_lvl smallint)";
    QTest::newRow("ms drop temporary") << ms << msd.dropTemporaryTableIfExists("tmpORDER")
                                       << "IF OBJECT_ID('tempdb..#tmpORDER') IS NOT NULL DROP TABLE #tmpORDER";
    // The pg_temp prefix limits the drop to the session's own temporary table; without it an
    // ordinary table of that name could be dropped when no temporary one exists.
    QTest::newRow("pg drop temporary") << pg << pgd.dropTemporaryTableIfExists("tmpORDER")
                                       << "DROP TABLE IF EXISTS pg_temp.tmp_order";
  }
  void dialectRenderings() {
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(sql, expected);
  }
};

DRAV2_TEST_GUILESS_MAIN(TstEncoderDialect)
#include "tst_encoder_dialect.moc"
