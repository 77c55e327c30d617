// The opinion's record 10 values that PARELIC of both packages takes from its
// row: the process's exercise and number trimmed, the opinion's date and
// type, the signer's CPF in digits alone and the detail where the year's
// selection brings one, under the body and unit the year's rule gives.
#include "generators/common/arquivos/ValoresParecer.h"

#include <gtest/gtest.h>

namespace ValoresParecerTest_ {

// One row of the opinions' selection as a case gives it. An invalid data stands for a null date,
// and detalhe is read only when the case asks for that column.
struct Linha {
    const char *exercicio, *processo;
    QDate data;
    const char *tipo, *cpf, *detalhe;
};

// Leaves cds with one posted row and the cursor on it, ready to be read. It needs a dataset with
// no columns yet, as the definitions come before CreateDataSet.
void Preenche(TClientDataSet& cds, const Linha& l, bool comDetalhe)
{
    for (const char* c : {"EXERCICIOLICITACAO", "NROPROCESSOLICITATORIO", "TIPOPARECER", "NROCPF"})
        cds.FieldDefs().Add(QString::fromLatin1(c), TFieldType::ftString, 40);
    cds.FieldDefs().Add(QStringLiteral("DATAPARECER"), TFieldType::ftDate, 0);
    // Without comDetalhe the column does not exist at all, which is not the same as an empty one:
    // the first case expects an empty descricao from a row with no DETALHE field.
    if (comDetalhe)
        cds.FieldDefs().Add(QStringLiteral("DETALHE"), TFieldType::ftString, 500);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName(QStringLiteral("EXERCICIOLICITACAO")).setAsString(QString::fromLatin1(l.exercicio));
    cds.FieldByName(QStringLiteral("NROPROCESSOLICITATORIO")).setAsString(QString::fromLatin1(l.processo));
    cds.FieldByName(QStringLiteral("TIPOPARECER")).setAsString(QString::fromLatin1(l.tipo));
    cds.FieldByName(QStringLiteral("NROCPF")).setAsString(QString::fromLatin1(l.cpf));
    // An invalid date is never set, so the field stays null; the case "sem data" expects an empty
    // text for it.
    if (l.data.isValid())
        cds.FieldByName(QStringLiteral("DATAPARECER")).setAsDate(l.data);
    if (comDetalhe)
        cds.FieldByName(QStringLiteral("DETALHE")).setAsString(QString::fromUtf8(l.detalhe));
    cds.Post();
    cds.First();
}

TEST(ValoresParecer, ValoresDoRegistro10)
{
    const TModuloGerador::TResponsavelEdital r{.orgao = QStringLiteral("02"), .unidade = QStringLiteral("02001"),
                                               .unidadeConsorcio = QStringLiteral("0003")};
    // The expected valores are filled by position, so they follow the order in which
    // TValoresParecer declares its members. In the first case " 14 " must come out as "14" and
    // "529.982.247-25" as "52998224725".
    const struct {
        const char* nome;
        Linha linha;
        bool comDetalhe;
        ItensLicitacao::TValoresParecer valores;
    } casos[] = {
        {"tecnico, sem detalhe na selecao",
         {" 2024 ", " 14 ", QDate(2024, 5, 10), "1", "529.982.247-25", ""},
         false,
         {"10", "02", "02001", "0003", "2024", "14", "10/05/2024", "1", "", "52998224725"}},
        {"outro, com o seu detalhe",
         {"2023", "402", QDate(2023, 12, 1), "4", "52998224725", "PARECER DA CONTROLADORIA"},
         true,
         {"10", "02", "02001", "0003", "2023", "402", "01/12/2023", "4", "PARECER DA CONTROLADORIA", "52998224725"}},
        {"sem data",
         {"2024", "15", QDate(), "2", " 529 982 247 25 ", ""},
         true,
         {"10", "02", "02001", "0003", "2024", "15", "", "2", "", "52998224725"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dataset for each case, since the columns differ with comDetalhe.
        TClientDataSet cds;
        Preenche(cds, c.linha, c.comDetalhe);
        const ItensLicitacao::TValoresParecer v = ItensLicitacao::Valores_Parecer(cds, r);
        // Both sides become lists in one order, so a single comparison covers the record; a member
        // not listed here is not compared.
        const auto campos = [](const ItensLicitacao::TValoresParecer& x) {
            return QStringList{x.registro, x.orgao, x.unidade, x.unidadeConsorcio, x.exercicio,
                               x.processo, x.data,  x.tipo,    x.descricao,        x.cpf};
        };
        EXPECT_EQ(campos(v), campos(c.valores));
    }
}

} // namespace ValoresParecerTest_
