// A record from a table of its fields, and what the comparison of two years'
// tables reports.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/common/formato/TCampo.h"

#include <functional>
#include <stdexcept>
#include <string>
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

TEST(Campo, AMemberOrAFixedTextIsAFieldsValueOfItsOwn)
{
    TestInstalacao inst;
    DM->Delimitador = QStringLiteral(";");
    const TTabelaCampos<TValores> t = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
                                       {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::numero>},
                                       {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::data>}};
    EXPECT_EQ(Formata_Registro(t, {QStringLiteral("7"), QStringLiteral("31011999")}), QStringLiteral("11;7;31011999;"));
    // Two tables that take a field from the same member are alike in it;
    // another member or another text is another value.
    const TTabelaCampos<TValores> outra = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
                                           {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::numero>},
                                           {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::numero>}};
    EXPECT_EQ(Diferencas_Campos({Descrever(QStringLiteral("EMP"), QStringLiteral("11"), t)},
                                {Descrever(QStringLiteral("EMP"), QStringLiteral("11"), outra)}),
              (QStringList{QStringLiteral("EMP 11 campo 1 tipoRegistro: outro valor"),
                           QStringLiteral("EMP 11 campo 3 dtEmpenho: outro valor")}));
}

// Com_Campo, Sem_Campo and Com_Tamanho change the field they name; a name
// the table lacks stops with the name, never a table left as it was.
TEST(Campo, AYearsTableChangesOnlyAFieldItHas)
{
    struct Caso {
        const char* funcao;
        std::function<TTabelaCampos<TValores>(const char*)> muda;
        // The table with "nroEmpenho" changed.
        std::vector<std::pair<std::string, int>> esperada;
        const void* valor;
    };
    const std::vector<Caso> casos = {
        {"Com_Campo", [](const char* nome) { return Com_Campo(kNovo, nome, data); },
         {{"tipoRegistro", 2}, {"nroEmpenho", 5}, {"dtEmpenho", 8}}, reinterpret_cast<const void*>(&data)},
        {"Sem_Campo", [](const char* nome) { return Sem_Campo(kNovo, nome); },
         {{"tipoRegistro", 2}, {"dtEmpenho", 8}}, nullptr},
        {"Com_Tamanho", [](const char* nome) { return Com_Tamanho(kNovo, nome, 9); },
         {{"tipoRegistro", 2}, {"nroEmpenho", 9}, {"dtEmpenho", 8}}, reinterpret_cast<const void*>(&numero)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.funcao);
        const TTabelaCampos<TValores> t = c.muda("nroEmpenho");
        std::vector<std::pair<std::string, int>> campos;
        for (const TCampo<TValores>& f : t)
            campos.emplace_back(f.nome, f.tamanho);
        EXPECT_EQ(campos, c.esperada);
        for (const TCampo<TValores>& f : t)
            if (std::string(f.nome) == "nroEmpenho")
                EXPECT_EQ(reinterpret_cast<const void*>(f.valor), c.valor);
        // A misspelt name (the layout's capitals, say) is no field of the table.
        try {
            c.muda("NROEMPENHO");
            ADD_FAILURE() << "a field the table lacks changed nothing, silently";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.funcao) + ": a tabela não tem o campo NROEMPENHO");
        }
    }
}

} // namespace CampoTest_
