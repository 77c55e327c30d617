// A record from a table of its fields, and what the comparison of two years'
// tables reports.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/common/motor/TCampo.h"

#include <gtest/gtest.h>

namespace CampoTest_ {

struct TValores {
    QString numero, data;
};

QString numero(const TValores& v) { return v.numero; }
QString data(const TValores& v) { return v.data; }
QString outroNumero(const TValores& v) { return v.numero + QLatin1Char('0'); }

const TTabelaCampos<TValores> kNovo = {
    {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = [](const TValores&) { return QStringLiteral("10"); }},
    {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = numero},
    {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = data},
};

TEST(Campo, ARecordIsItsFieldsInTheTablesOrder)
{
    // The separator comes from DM, as for every field of a court file.
    TestInstalacao inst;
    DM->Delimitador = QStringLiteral(";");
    EXPECT_EQ(Formata_Registro(kNovo, {QStringLiteral("123"), QStringLiteral("31011999")}),
              QStringLiteral("10;123;31011999;"));
    // A width cuts the value as Formata_Campo does.
    const TTabelaCampos<TValores> curto = {{.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 2, .valor = numero}, {.nome = "vazio", .tamanho = 4}};
    EXPECT_EQ(Formata_Registro(curto, {QStringLiteral("123"), {}}), QStringLiteral("12; ;"));
}

TEST(Campo, TheComparisonNamesEveryFieldThatDiffers)
{
    const TTabelaCampos<TValores> antigo = {
        kNovo[0],
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = outroNumero},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 4, .valor = data},
        {.nome = "anoEmpenho", .tipo = u"TF", .tamanho = 4, .valor = data},
    };
    const std::vector<TTabelaRegistro> novo = {Descrever(QStringLiteral("EMP"), QStringLiteral("10"), kNovo),
                                               Descrever(QStringLiteral("EMP"), QStringLiteral("30"), kNovo)};
    const std::vector<TTabelaRegistro> velho = {Descrever(QStringLiteral("EMP"), QStringLiteral("10"), antigo),
                                                Descrever(QStringLiteral("EMP"), QStringLiteral("11"), kNovo)};
    EXPECT_EQ(Diferencas_Campos(novo, velho),
              (QStringList{QStringLiteral("EMP 10 campo 2 nroEmpenho: outro valor"),
                           QStringLiteral("EMP 10 campo 3 dtEmpenho: ST 8 -> ST 4"),
                           QStringLiteral("EMP 10 campo 4 anoEmpenho: novo (TF 4)"),
                           QStringLiteral("EMP 11: só neste ano"), QStringLiteral("EMP 30: retirado")}));
    EXPECT_EQ(Diferencas_Campos(novo, novo), QStringList());
    EXPECT_EQ(Diferencas_Campos(velho, {novo[0]}),
              (QStringList{QStringLiteral("EMP 10 campo 2 nroEmpenho: outro valor"),
                           QStringLiteral("EMP 10 campo 3 dtEmpenho: ST 4 -> ST 8"),
                           QStringLiteral("EMP 10 campo anoEmpenho: retirado (TF 4)"), QStringLiteral("EMP 11: retirado")}));
}

TEST(Campo, AMemberIsOneValueWhicheverTableNamesIt)
{
    TestInstalacao inst;
    DM->Delimitador = QStringLiteral(";");
    const TTabelaCampos<TValores> umAno = {
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::numero>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::data>}};
    // The same member named by another year's table is the same value; another
    // member is not.
    const TTabelaCampos<TValores> outroAno = {
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::numero>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::numero>}};
    EXPECT_EQ(Formata_Registro(umAno, {QStringLiteral("123"), QStringLiteral("31011999")}),
              QStringLiteral("123;31011999;"));
    EXPECT_EQ(Diferencas_Campos({Descrever(QStringLiteral("EMP"), QStringLiteral("10"), umAno)},
                                {Descrever(QStringLiteral("EMP"), QStringLiteral("10"), outroAno)}),
              QStringList{QStringLiteral("EMP 10 campo 2 dtEmpenho: outro valor")});
}

} // namespace CampoTest_
