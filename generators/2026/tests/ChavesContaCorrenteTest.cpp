// The detail keys of the trial balance's current accounts, type by type,
// from a row of the daily court balances.
#include "generators/2026/tests/LogVerificacao.h"

#include "platform/base/Exception.h"

#include <QHash>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ChavesContaCorrenteTest_ {

using Coluna = std::pair<const char*, const char*>; // value nullptr: the query lacks the column

// A row every type can read; a case changes what it needs.
const std::vector<Coluna> kLinha = {
    {"CODTCE", "01002"},
    {"CODLO", "020301"},
    {"CDFUNCAO", "04"},
    {"CDSUBFUNCAO", "122"},
    {"CDPROGRAMA", "0002"},
    {"CDPROJATIV", "2001"},
    {"CDCATEC", "3.1.90.11.00"},
    {"FONTERECURSO", "1500000"},
    {"FONCODIGO", "01"},
    {"VINGRUPO", "018"},
    {"FONRO", "1001"},
    {"CODRE", "1.1.1.2.50.0.1.00.00"},
    {"ISF", "F"},
    {"CONTA", "0001234"},
    {"FORN_IDENT", "12.345.678/0001-90"},
    {"FORN_TIPO", "1"},
    {"TIPORECURSO", "1"},
    {"ANO_DOC", "2026"},
    {"NDOC", "45"},
    {"ORGAOCONCESSOR", "1"},
    {"ORGAORECEBEDOR", "2"},
    {"CODAUDESP", "1"},
    {"CODIGO_ORG", "01"},
    {"COD_UNID", "5"},
    {"ORG_RECEBEDOR", "02"},
    {"UND_RECEBEDOR", "3"},
    {"CODLO_REPASSE", "09001"},
    {"DIVIDACONSOLIDADA", ""},
    {"PROCESSO", "0012/25"},
    {"DTREF", "15/03/2025"},
    {"NUMEROATO", "Lei 123"},
    {"ATO_DATA", "10/01/2025"},
    {"TIPO_DOC", "2"},
    {"INSMF", "12.345.678/0001-90"},
    {"DESFOR_ESTRANGEIRO", ""},
    {"NROCONTRATOOP", "15"},
    {"DATAASSINATURAOP", "2025-03-01"},
};

// A case is a change to kLinha, not a full row: colunas holds only what differs, so an edit to
// kLinha shifts the expected keys of many cases at once.
struct Caso {
    const char* nome;
    int tipo;
    // The account does more than open the key. With the same row, type 24 gives the receiving body
    // 02003 for 351120100 and the granting body 01005 for 351120900.
    const char* conta;
    // Two digits, compared as text, with 13 also in use. January matters for sources of the old
    // form: type 14 with source 118 in month 01 writes 1070 where the row's FONRO says 1001.
    const char* mes;
    // A value of "" and a nullptr are different cases: the first is a column that is there but
    // blank, the second a column the reader reports as missing.
    std::vector<Coluna> colunas;
    const char* chave;
    // Compared in each case, even when left out: the default then asserts that the type yields no
    // alternative key. Only the type 14 cases set it, and there it carries the unit taken from
    // CODLO, 03001, in both unit fields.
    const char* alternativa = "";
    // Tells a lookup that finds nothing from one that is not made. For an earlier year, true with
    // no match leaves the number as 45, while false gives the padded 000045.
    bool restosAbertos = false;
};

// TCE_RESTOS holds commitment 45 of 2025.
bool Resto(const QString& ndoc, const QString& ano, TdmGERA2026::TResto& r)
{
    // On a miss r is left as it came, so a caller may read it only after true.
    if (ndoc != QLatin1String("45") || ano != QLatin1String("2025"))
        return false;
    // The values differ from anything in kLinha: 01005, 01006 and the seven digits of 0000123 can
    // reach a key only through this lookup.
    r = {QStringLiteral("01005"), QStringLiteral("01006"), QStringLiteral("0000123")};
    return true;
}

// Contract 0012/25 signed on 15.03.2025.
std::optional<QString> Contrato(const QString& codigo, const QString& data)
{
    // The row holds the date as 15/03/2025, so this matches only if the key builder turns the
    // slashes into dots before asking. The blanks around 77 are deliberate too: the expected key
    // has it trimmed.
    if (codigo == QLatin1String("0012/25") && data == QLatin1String("15.03.2025"))
        return QStringLiteral(" 77 ");
    return std::nullopt;
}

// Builds the key without a database: the row is a hash and both lookups are the functions above.
// The hash lives only for this call, which is enough because the key is returned by value.
TdmGERA2026::TChaveContaCorrente Chave(const Caso& c)
{
    QHash<QString, QString> linha;
    // The base row goes in first, so that the case's columns, inserted after it under the same
    // names, replace its values.
    for (const auto& [n, v] : kLinha)
        linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
    for (const auto& [n, v] : c.colunas) {
        // The pointer is tested, not the text: an empty string still gets inserted, and only
        // nullptr takes the column out of the row.
        if (v)
            linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
        else
            linha.remove(QString::fromLatin1(n));
    }
    TdmGERA2026::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(c.conta);
    // Becomes the second field of each expected key that is not empty.
    ctx.fundo = QStringLiteral("1");
    ctx.codigoSicom = QStringLiteral("02");
    // The year that ANO_DOC is measured against. The row's 2026 makes its commitment one of the
    // year, so type 14 does not take the TCE_RESTOS path; cases with 2025 or 2024 do count as
    // earlier years.
    ctx.anoAtu = QStringLiteral("2026");
    ctx.mes = QString::fromLatin1(c.mes);
    // The width behind 000045 in the type 14 keys: NDOC 45 filled with zeros to six digits. A
    // number that comes from TCE_RESTOS keeps its own length, as 0000123 does.
    ctx.tamanhoEmp = 6;
    ctx.restosAbertos = c.restosAbertos;
    // With restosAbertos true, 45 of 2025 is found and puts 01005;01006 and 0000123 in the key. 45
    // of 2024 is not, and the row's own unit 01002 stands in both places.
    ctx.buscarResto = Resto;
    // Used by type 29 for consolidated debt. Process 0012/25 of 15/03/2025 is found and gives 77;
    // with the date 16/03/2025 it is not, and the key falls back to the digits of the process,
    // 001225.
    ctx.buscarContrato = Contrato;
    // Captures linha by reference, so it must not be kept after this function returns. It returns
    // nullopt for a column that is not there instead of an empty text, which lets each type decide
    // whether that is an error.
    auto ler = [&](const QString& n) -> std::optional<QString> {
        auto it = linha.constFind(n);
        if (it == linha.cend())
            return std::nullopt;
        return *it;
    };
    return TdmGERA2026::Chave_Conta_Corrente(c.tipo, ler, ctx);
}

// Each type has a plain case, then one for each branch. Two derivations recur. A blank CODTCE
// makes the unit come from CODLO: 020301 gives 03001, its middle pair and the last pair widened to
// three digits. A revenue code loses its dots and gives eight digits, from the first for
// 1.1.1.2.50.0.1.00.00, hence 11125001, but from the third when it starts with 9, hence 11250010.
// A semicolon closes each field, so an empty field still shows as two in a row.
const Caso kCasos[] = {
    {"11", 11, "522110101", "05", {}, "522110101;1;02;01002;04;122;0002;2001; ;319011;1500000;"},
    {"11 unit from CODLO", 11, "522110101", "05", {{"CODTCE", "  "}},
     "522110101;1;02;03001;04;122;0002;2001; ;319011;1500000;"},
    {"12", 12, "621200000", "05", {}, "621200000;1;11125001;1500000;"},
    {"12 deduction", 12, "621200000", "05", {{"CODRE", "9.1.1.1.2.50.0.1.00.00"}}, "621200000;1;11250010;1500000;"},
    {"13", 13, "111", "05", {}, "111;1;0002;2001; ;"},
    {"14 of the year", 14, "631100000", "05", {},
     "631100000;1;02;01002;01002;04;122;0002;2001; ;319011;00;1500000;1001;000045;2026;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;1001;000045;2026;"},
    {"14 earlier year in TCE_RESTOS", 14, "631100000", "05", {{"ANO_DOC", "2025"}},
     "631100000;1;02;01005;01006;04;122;0002;2001; ;319011;00;1500000;1001;0000123;2025;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;1001;0000123;2025;", true},
    {"14 earlier year not in TCE_RESTOS", 14, "631100000", "05", {{"ANO_DOC", "2024"}},
     "631100000;1;02;01002;01002;04;122;0002;2001; ;319011;00;1500000;1001;45;2024;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;1001;45;2024;", true},
    {"14 earlier year, TCE_RESTOS empty", 14, "631100000", "05", {{"ANO_DOC", "2025"}, {"CODTCE", ""}},
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;1001;000045;2025;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;1001;000045;2025;"},
    {"14 January, old source with its CO", 14, "631100000", "01", {{"FONTERECURSO", "118"}, {"CDPROJATIV", ""}},
     "631100000;1;02;01002;01002;04;122;0002;0000; ;319011;00;118;1070;000045;2026;",
     "631100000;1;02;03001;03001;04;122;0002;0000; ;319011;00;118;1070;000045;2026;"},
    {"14 January, old source without CO", 14, "631100000", "01",
     {{"FONTERECURSO", "103"}, {"FONCODIGO", "03"}, {"VINGRUPO", "000"}},
     "631100000;1;02;01002;01002;04;122;0002;2001; ;319011;00;300;1001;000045;2026;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;300;1001;000045;2026;"},
    {"14 CO the source does not take", 14, "631100000", "05", {{"FONRO", "3110"}},
     "631100000;1;02;01002;01002;04;122;0002;2001; ;319011;00;1500000;0000;000045;2026;",
     "631100000;1;02;03001;03001;04;122;0002;2001; ;319011;00;1500000;0000;000045;2026;"},
    {"15", 15, "111", "05", {}, "111;1;F;"},
    {"16 F", 16, "111", "05", {}, "111;1;F;1500000;1001;"},
    {"16 F, CO not taken", 16, "111", "05", {{"FONRO", "3110"}}, "111;1;F;1500000;0000;"},
    {"16 P", 16, "111", "05", {{"ISF", "P"}}, "111;1;P;;;"},
    {"17 F", 17, "111", "05", {}, "111;1;F;0001234;1500000;1001;"},
    {"17 without FONRO", 17, "111", "05", {{"FONRO", nullptr}}, "111;1;F;0001234;1500000;;"},
    {"17 P", 17, "111", "05", {{"ISF", "P"}}, "111;1;P;0001234;;;"},
    {"17 without source", 17, "111", "05", {{"FONTERECURSO", ""}}, "111;1;F;0001234;;;"},
    {"18", 18, "111", "05", {}, "111;1;1500000;"},
    {"18 January, old source", 18, "111", "01", {{"FONTERECURSO", "118"}}, "111;1;118;"},
    {"18 January, new source", 18, "111", "01", {}, "111;1;1500000;"},
    {"18 old source outside January", 18, "111", "02", {{"FONTERECURSO", "999"}}, "111;1;999;"},
    {"19", 19, "111", "05", {}, "111;1;12345678000190;"},
    {"20 listed account, no year", 20, "853310000", "05", {{"ANO_DOC", ""}},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;2025;"},
    {"20 listed account, year of the exercise", 20, "853310000", "05", {},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
    {"20 listed account, year of the exercise, month 13", 20, "753300000", "13", {},
     "753300000;1;12345678000190;1;04;122;319011;00;1500000;1001;2026;"},
    {"20 listed account, earlier year", 20, "853450000", "05", {{"ANO_DOC", "2024"}},
     "853450000;1;12345678000190;1;04;122;319011;00;1500000;1001;2024;"},
    {"20 other account", 20, "853370000", "05", {{"ANO_DOC", "2024"}},
     "853370000;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
    {"21", 21, "111", "05", {}, "111;1;12345678000190;1500000;"},
    {"23", 23, "111", "05", {}, "111;1;1.1.1.2.50.0.1.00.00;"},
    {"24 35112: receiving body", 24, "351120100", "05", {}, "351120100;1;02;02003;"},
    {"24 351120900: granting body", 24, "351120900", "05", {}, "351120900;1;01;01005;"},
    {"24 45112: granting body", 24, "451120100", "05", {}, "451120100;1;01;01005;"},
    {"24 451120900: receiving body", 24, "451120900", "05", {}, "451120900;1;02;02003;"},
    {"24 receiving unit of four digits", 24, "351120100", "05", {{"UND_RECEBEDOR", "1500"}}, "351120100;1;02;01500;"},
    {"24 receiving unit 9999", 24, "351120100", "05", {{"UND_RECEBEDOR", "9999"}}, "351120100;1;02;029999;"},
    {"24 receiving body without organ", 24, "351120100", "05", {{"ORG_RECEBEDOR", ""}}, "351120100;1;02;09001;"},
    {"24 granting unit of four digits", 24, "451120100", "05", {{"COD_UNID", "1500"}}, "451120100;1;01;01001500;"},
    {"24 granting body without unit", 24, "451120100", "05", {{"COD_UNID", ""}}, "451120100;1;01;09001;"},
    {"24 granting body without organ", 24, "451120100", "05", {{"CODIGO_ORG", " "}}, "451120100;1;01;09001;"},
    {"24 other account", 24, "111", "05", {}, "111;1;;;"},
    {"25", 25, "111", "05", {}, "111;1;F;11125001;"},
    {"26 legal person", 26, "111", "05", {}, "111;1;2;12345678000190;F;"},
    {"26 natural person", 26, "111", "05", {{"FORN_TIPO", "2"}}, "111;1;1;12345678000190;F;"},
    {"26 other", 26, "111", "05", {{"FORN_TIPO", "3"}}, "111;1;3;12345678000190;F;"},
    {"27", 27, "821110100", "05", {}, "821110100;1;02;01002;1500000;1001;F;"},
    {"27 without FONRO", 27, "821110100", "05", {{"FONRO", nullptr}}, "821110100;1;02;01002;1500000;;F;"},
    {"27 unit from CODLO", 27, "821110100", "05", {{"CODTCE", ""}}, "821110100;1;02;03001;1500000;1001;F;"},
    {"27 without unit", 27, "821110100", "05", {{"CODTCE", ""}, {"CODLO", ""}}, "821110100;1;02;;1500000;1001;F;"},
    {"28", 28, "111", "05", {}, "111;1;0001234;1500000;"},
    {"29 debt with its contract", 29, "222110000", "05", {{"ISF", "P"}},
     "222110000;1;P;;1;77;15032025;123;10012025;2;12345678000190;;"},
    {"29 debt, process not of the contract form", 29, "222110000", "05", {{"ISF", "P"}, {"PROCESSO", "12/2025"}},
     "222110000;1;P;;1;122025;15032025;123;10012025;2;12345678000190;;"},
    {"29 debt, contract not found", 29, "222110000", "05", {{"ISF", "P"}, {"DTREF", "16/03/2025"}},
     "222110000;1;P;;1;001225;16032025;123;10012025;2;12345678000190;;"},
    {"29 not consolidated", 29, "111", "05", {{"ISF", "P"}}, "111;1;P;;2;;;;;2;12345678000190;;"},
    {"29 F", 29, "222110000", "05", {{"DESFOR_ESTRANGEIRO", "JOHN DOE"}},
     "222110000;1;F;1500000;2;;;;;2;12345678000190;JOHN DOE;"},
    {"29 marked consolidated", 29, "111", "05", {{"DIVIDACONSOLIDADA", " S "}},
     "111;1;F;1500000;1;77;15032025;123;10012025;2;12345678000190;;"},
    {"30", 30, "111", "05", {}, "111;1;02;01002;04;122;0002;2001; ;319011;00;1500000;1001;"},
    {"30 without FONRO", 30, "111", "05", {{"FONRO", nullptr}}, "111;1;02;01002;04;122;0002;2001; ;319011;00;1500000;;"},
    {"31", 31, "111", "05", {}, "111;1;11125001;1500000;1001;15;20250301;"},
    {"31 deduction", 31, "111", "05", {{"CODRE", "9.1.1.1.2.50.0.1.00.00"}}, "111;1;11250010;1500000;1001;15;20250301;"},
    {"32", 32, "111", "05", {{"CONTA", "  1234567890123456789 "}}, "111;1;F;567890123456789;1500000;"},
    {"32 short account", 32, "111", "05", {{"CONTA", " 12 "}}, "111;1;F;12;1500000;"},
    {"22 has no detail", 22, "111", "05", {}, ""},
};

TEST(ChavesContaCorrente, DetailKeyOfEachType)
{
    // One test walks the whole table with EXPECT, so a wrong key does not hide the ones after it;
    // the name is streamed because the loop gives no other clue to the case.
    for (const Caso& c : kCasos) {
        const TdmGERA2026::TChaveContaCorrente k = Chave(c);
        EXPECT_EQ(k.chave.toStdString(), std::string(c.chave)) << c.nome;
        EXPECT_EQ(k.alternativa.toStdString(), std::string(c.alternativa)) << c.nome;
    }
}

TEST(ChavesContaCorrente, ColumnTheQueryLacksEndsTheRun)
{
    // The expected key is left empty because nothing compares it here; only the exception counts.
    EXPECT_THROW(Chave({"", 11, "111", "05", {{"CDFUNCAO", nullptr}}, ""}), EDatabaseError);
    // Whether FONRO may be missing depends on the type: 17, 27 and 30 write an empty field in the
    // table above, while 20 refuses.
    EXPECT_THROW(Chave({"", 20, "111", "05", {{"FONRO", nullptr}}, ""}), EDatabaseError);
    // In January only the source of the old form reads the old columns.
    EXPECT_NO_THROW(Chave({"", 18, "111", "01", {{"FONCODIGO", nullptr}}, ""}));
    // The pair of the case before it: with source 118 the January conversion needs FONCODIGO,
    // which the row's 1500000 never asks for.
    EXPECT_THROW(Chave({"", 18, "111", "01", {{"FONTERECURSO", "118"}, {"FONCODIGO", nullptr}}, ""}), EDatabaseError);
}

TEST(ChavesContaCorrente, ContractNumberUpToItsSlash)
{
    EXPECT_EQ(TdmGERA2026::Numero_Contrato_Barra(QStringLiteral("77/2025")), QStringLiteral("77"));
    // A slash in first place cuts nothing, since there would be no number left.
    // Buscar_Contrato_Divida relies on this for a contract stored as /9.
    EXPECT_EQ(TdmGERA2026::Numero_Contrato_Barra(QStringLiteral("/2025")), QStringLiteral("/2025"));
    EXPECT_EQ(TdmGERA2026::Numero_Contrato_Barra(QStringLiteral("77")), QStringLiteral("77"));
    // Qt holds a null and an empty QString equal, so this checks that nothing comes out, not which
    // of the two it is.
    EXPECT_EQ(TdmGERA2026::Numero_Contrato_Barra(QString()), QString());
}

// The lookups of types 14 and 29 on the database.
struct ChavesContaCorrenteBase : LogVerificacao_::Verificacao {
    // Set in the constructor, so it is in place before a test body calls Prepara. The name has a
    // long dash and an accent, hence fromUtf8.
    ChavesContaCorrenteBase() { arquivo = QString::fromUtf8("5.03 BALANCETE – Balancete Contábil"); }
};

TEST_F(ChavesContaCorrenteBase, EarlierYearCommitmentByTheCourtsNumberThenTheSuites)
{
    // Rows 1 and 2 both answer to 45 of 2025, one by NRO_EMP_TCE and the other by NRO_EMP_KWIM, so
    // the result shows which number is tried first. Row 3 can be reached by the suite's 46 or the
    // court's 888.
    Prepara({QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                            "UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (1, 1, 900, 2025, '01005', '01006', '0000045')"),
             QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                            "UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (2, 1, 45, 2025, '02001', '02002', '0000777')"),
             QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                            "UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (3, 1, 46, 2024, '03001', '03002', '0000888')")});
    // Has to come before any Buscar_Resto, which searches the rows read here.
    ASSERT_TRUE(dm->Abrir_Restos_A_Pagar());
    TdmGERA2026::TResto r;
    // Row 1 wins with 0000045; had the suite's number been tried first, row 2 would have given
    // 0000777.
    ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("45"), QStringLiteral("2025"), r));
    EXPECT_EQ(QStringList({r.unidade, r.unidadeOrigem, r.numero}).join(u'|'), QStringLiteral("01005|01006|0000045"));
    // 46 of 2024 is the court's 888: found by the suite's number
    ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("46"), QStringLiteral("2024"), r));
    EXPECT_EQ(r.numero, QStringLiteral("0000888"));
    // The year counts in both searches: 46 exists, but only in 2024, and 900 below only in 2025.
    EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("46"), QStringLiteral("2025"), r));
    EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("900"), QStringLiteral("2024"), r));
    // Neither reading a filled table nor a search without a match writes to the log.
    EXPECT_EQ(Texto(), "");
    // The table is read again for the next account, and its lookups find
    // the rows read then, whatever places the rows read before had: as
    // many rows, the court's 45 now of 2024 only.
    DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM TCE_RESTOS WHERE ID = :ID"), {Variant(qint64(1))});
    // One row out and one in keeps the count at three, so a lookup that was rebuilt only when the
    // count changed would still answer with row 1.
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                       "UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) VALUES (:ID, :ENT, :KWIM, :EXE, :UND, :ORIG, :TCE)"),
                        {Variant(qint64(4)), Variant(qint64(1)), Variant(qint64(901)), Variant(qint64(2024)),
                         Variant(QStringLiteral("04001")), Variant(QStringLiteral("04002")),
                         Variant(QStringLiteral("0000045"))});
    ASSERT_TRUE(dm->Abrir_Restos_A_Pagar());
    ASSERT_EQ(dm->CdsAux2.RecordCount(), 3);
    ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("45"), QStringLiteral("2024"), r));
    EXPECT_EQ(QStringList({r.unidade, r.unidadeOrigem, r.numero}).join(u'|'), QStringLiteral("04001|04002|0000045"));
    // With row 1 gone no court number 45 is left in 2025, so the second search, by the suite's
    // number, now reaches row 2.
    ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("45"), QStringLiteral("2025"), r));
    EXPECT_EQ(r.numero, QStringLiteral("0000777"));
    // The leading zero makes no difference: 046 finds the row stored as 46.
    ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("046"), QStringLiteral("2024"), r));
    EXPECT_EQ(r.numero, QStringLiteral("0000888"));
    // 900 belonged to the deleted row and must not be remembered from the first reading.
    EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("900"), QStringLiteral("2025"), r));
}

TEST_F(ChavesContaCorrenteBase, EmptyUnpaidCommitmentsAreReportedOnceAMonth)
{
    Prepara({});
    // The first reading of an empty table returns true and writes the warning; a second one in the
    // same month returns false and adds nothing.
    EXPECT_TRUE(dm->Abrir_Restos_A_Pagar());
    TdmGERA2026::TResto r;
    EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("45"), QStringLiteral("2025"), r));
    dm->SeqLINHA = 2;
    EXPECT_FALSE(dm->Abrir_Restos_A_Pagar());
    EXPECT_EQ(Texto(), "ADVERTENCIA | BALANCETE | 1 | RESTOS A PAGAR | Configure os Restos a Pagar, caso existam! | "
                       "Módulo Gerador > Contas > Restos a Pagar");
    // This flag is what keeps the warning from being repeated; the caller has to clear it, as
    // reading the table again does not.
    dm->restosVazios = false; // the next month
    EXPECT_TRUE(dm->Abrir_Restos_A_Pagar());
}

TEST_F(ChavesContaCorrenteBase, DebtContractBySignatureDate)
{
    // The three contracts cover where the number comes from: CONTRATO_XML if it has text,
    // otherwise CONTRATONUM, either one cut at its slash.
    Prepara({QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATO_XML, CONTRATONUM, DTASSI) "
                            "VALUES (1, 1, '0012/25', '', '77/2025', '2025-03-15')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATO_XML, CONTRATONUM, DTASSI) "
                            "VALUES (2, 1, '0013/25', '/9', '88', '2025-03-15')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATO_XML, CONTRATONUM, DTASSI) "
                            "VALUES (3, 1, '0014/25', 'X14/2025', '99', '2025-03-16')")});
    // CONTRATO_XML is empty, so 77/2025 is used and becomes 77.
    EXPECT_EQ(dm->Buscar_Contrato_Divida(QStringLiteral("0012/25"), QStringLiteral("15.03.2025")), QStringLiteral("77"));
    // CONTRATO_XML wins over the 88 in CONTRATONUM, and its leading slash leaves it whole.
    EXPECT_EQ(dm->Buscar_Contrato_Divida(QStringLiteral("0013/25"), QStringLiteral("15.03.2025")), QStringLiteral("/9"));
    EXPECT_EQ(dm->Buscar_Contrato_Divida(QStringLiteral("0014/25"), QStringLiteral("16.03.2025")), QStringLiteral("X14"));
    // The code alone is not enough: contract 0014/25 exists, but was signed a day later. An empty
    // date, as in the next check, matches no contract either.
    EXPECT_EQ(dm->Buscar_Contrato_Divida(QStringLiteral("0014/25"), QStringLiteral("15.03.2025")), std::nullopt);
    EXPECT_EQ(dm->Buscar_Contrato_Divida(QStringLiteral("0012/25"), QString()), std::nullopt);
}

// Each type's columns, joins and groups run on the database's tables.
TEST_F(ChavesContaCorrenteBase, DetailQueryPartsOfEachTypeRun)
{
    Prepara({});
    // The bounds are the first and last type with a detail key; 22, inside them, has none, and 10,
    // checked after the loop, lies just outside.
    for (int tipo = 11; tipo <= 32; ++tipo) {
        const auto c = TdmGERA2026::Consulta_Conta_Corrente(tipo, true);
        if (tipo == 22) {
            EXPECT_FALSE(c.has_value());
            continue;
        }
        // Stops the test here, because the parts of c are read right below.
        ASSERT_TRUE(c.has_value()) << tipo;
        // The parts do not share one rule for commas. antesDaLista and grupoAntes bring their own
        // trailing comma and can be joined as they are; extras and extrasGrupo do not, so a comma
        // is added only when they have text. semIE marks the types whose query must not get the IE
        // column from here.
        QString sql = QStringLiteral("SELECT ") + c->antesDaLista + QStringLiteral("CONDIA_TCE.BALCO, ")
                      + (c->extras.isEmpty() ? QString() : c->extras + QStringLiteral(", "))
                      + (c->semIE ? QString() : QStringLiteral("CONDIA_TCE.IE, "))
                      + QStringLiteral("SUM(CONDIA_TCE.DEBIT) AS DEBIT FROM CONDIA_TCE ") + c->juncoes
                      + QStringLiteral(" GROUP BY ") + c->grupoAntes + QStringLiteral("CONDIA_TCE.BALCO")
                      + (c->extrasGrupo.isEmpty() ? QString() : QStringLiteral(", ") + c->extrasGrupo);
        // Only that the statement opens is checked, which catches a wrong table, column or
        // grouping; the values are not looked at. The SQL is printed because it differs for each
        // type.
        EXPECT_NO_THROW(dm->Abrir_Consulta(sql, dm->CdsAux1)) << tipo << ": " << sql.toStdString();
        // ordem is not part of the statement above, so this proves only that it is filled, not
        // that it runs.
        EXPECT_FALSE(c->ordem.isEmpty()) << tipo;
    }
    EXPECT_EQ(TdmGERA2026::Consulta_Conta_Corrente(10, true), std::nullopt);
}

TEST_F(ChavesContaCorrenteBase, RevenueDetailOfType31)
{
    // Each CONDIA_TCE row, A to E, reaches its amendment and contract by another way: through card
    // 10 in RECDIS, through revenue 5 in RECEIT, from its own columns, or not at all.
    Prepara({QStringLiteral("INSERT INTO RECDIS (FICHA, COMPFR_STN) VALUES (10, '3110')"),
             QStringLiteral("INSERT INTO RECEIT (NLANC, EMENDA_PARLAMENTAR, CONTRATO) VALUES (5, 'B', '0013/25')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATO_XML, CONTRATONUM, DTASSI) "
                            "VALUES (1, 1, '0012/25', '', '77/2025', '2025-03-15')"),
             QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATONUM, DTASSI) "
                            "VALUES (2, 1, '0013/25', '88/2025', '2025-04-01')"),
             // a credit operation with its card's complement and a contract without court number
             QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, IE, DEBIT, FICHA_REC, FONINDUSO, FONGRUPO, FONCODIGO, "
                            "CONTRATO) VALUES (1, 'A', '2', 10, 10, '1', '754', '000', '0012/25')"),
             // the revenue's amendment; not a credit operation
             QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, IE, DEBIT, RECEIT, FONINDUSO, FONGRUPO, FONCODIGO, "
                            "COMPFR_STN) VALUES (1, 'B', '2', 10, 5, '1', '500', '000', '3110')"),
             QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, IE, DEBIT, RECEIT, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (1, 'C', '2', 10, 5, '1', '754', '000')"),
             QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, IE, DEBIT, COMPFR_STN) VALUES (1, 'D', '2', 10, '3120')"),
             QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, IE, DEBIT) VALUES (1, 'E', '2', 10)")});
    const auto c = TdmGERA2026::Consulta_Conta_Corrente(31, false);
    ASSERT_TRUE(c.has_value());
    // Apart from BALCO and the sum, the columns read below have to come from antesDaLista. ORDER
    // BY 7 is a place in the select list, so a column added to antesDaLista changes what is
    // sorted, and the expected text needs the order A to E.
    dm->Abrir_Consulta(QStringLiteral("SELECT ") + c->antesDaLista
                           + QStringLiteral("CONDIA_TCE.BALCO, SUM(CONDIA_TCE.DEBIT) AS DEBIT FROM CONDIA_TCE ")
                           + c->juncoes + QStringLiteral(" GROUP BY ") + c->grupoAntes
                           + QStringLiteral("CONDIA_TCE.BALCO ORDER BY 7"),
                       dm->CdsAux1);
    QStringList linhas;
    for (dm->CdsAux1.First(); !dm->CdsAux1.Eof(); dm->CdsAux1.Next()) {
        QStringList l;
        for (const char* n : {"BALCO", "TIPOLCTO", "IE", "EMENDA_PARLAMENTAR", "NROCONTRATOOP", "DATAASSINATURAOP"})
            l << dm->CdsAux1.FieldByName(QString::fromLatin1(n)).AsString();
        linhas << l.join(u'|');
    }
    // A has 3110 from its card, giving amendment 1, and its contract prints as 0012, the code up
    // to the slash. B and C share revenue 5, whose B gives 2, but only C, of group 754 like A,
    // shows the contract, 88. D gets 2 from its own 3120. E has nothing to go by and gets 3.
    EXPECT_EQ(linhas.join(u'\n').toStdString(), "A|ANT|2|1|0012|15/03/2025\n"
                                                 "B|ANT|2|2||\n"
                                                 "C|ANT|2|2|88|01/04/2025\n"
                                                 "D|ANT|2|2||\n"
                                                 "E|ANT|2|3||");
}

TEST(ChavesContaCorrente, ColumnsOfADatasetRow)
{
    // A dataset in memory is enough here, so this test needs no database and no fixture.
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("ISF"), TFieldType::ftString, 1);
    cds.CreateDataSet();
    for (const char* isf : {"P", "F"}) {
        cds.Append();
        cds.FieldByName(QStringLiteral("ISF")).setAsString(QString::fromLatin1(isf));
        cds.Post();
    }
    // Made once, before the cursor is placed, and used for both rows: it must read the row current
    // at each call, and cds has to outlive it.
    const TdmGERA2026::TLerColuna ler = TdmGERA2026::Colunas_De(cds);
    // Each row's value, whether the name is the same text or a new one alike.
    cds.First();
    EXPECT_EQ(ler(QStringLiteral("ISF")), QStringLiteral("P"));
    // A new string in lower case finds the same column, so the lookup goes by the text, without
    // regard to case, and not by the identity of the string.
    EXPECT_EQ(ler(QString::fromLatin1("isf")), QStringLiteral("P"));
    // A missing column is answered with nullopt, not an exception; the types that accept a query
    // without FONRO depend on it.
    EXPECT_EQ(ler(QStringLiteral("FONRO")), std::nullopt);
    cds.Next();
    // The same name as on the first row must now give F: what may be kept between calls is the
    // column found, never its value.
    EXPECT_EQ(ler(QStringLiteral("ISF")), QStringLiteral("F"));
    EXPECT_EQ(ler(QString::fromLatin1("ISF")), QStringLiteral("F"));
    EXPECT_EQ(ler(QString::fromLatin1("FONRO")), std::nullopt);
}

} // namespace ChavesContaCorrenteTest_
