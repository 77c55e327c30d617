#include "lrf/ClassificacaoSIACE.h"

#include <QStringList>
#include <initializer_list>

namespace ClassificacaoSIACE_ {

bool comeca(const QString& c, std::initializer_list<const char*> prefixos)
{
    for (const char* p : prefixos)
        if (c.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// The first n characters compared exactly with each value (a shorter code
// matches none).
bool primeiros(const QString& c, int n, std::initializer_list<const char*> valores)
{
    if (c.size() < n)
        return false;
    const QString inicio = c.left(n);
    for (const char* v : valores)
        if (inicio == QLatin1String(v))
            return true;
    return false;
}

struct Variante {
    bool de2018;
};

bool rendimento(const QString& c, Variante v)
{
    return v.de2018 ? primeiros(c, 11, {"1321.00.1.1", "1321.00.4.1"}) : primeiros(c, 4, {"1325", "1328"});
}

// The tax headings: IPTU 11, ISSQN 12, IRRF 14, ITBI 13; 0 for none.
int imposto(const QString& c, Variante v)
{
    if (c.startsWith(QLatin1String(v.de2018 ? "1118.01.1.0" : "1112.02")))
        return 11;
    // The service tax of the chart, which the line carries in its own field.
    if (c.startsWith(QLatin1String(v.de2018 ? "1114.51.1.0" : "1113.05")))
        return 12;
    if (c.startsWith(QLatin1String(v.de2018 ? "1113" : "1112.04")))
        return 14;
    if (c.startsWith(QLatin1String(v.de2018 ? "1118.01.4.0" : "1112.08")))
        return 13;
    return 0;
}

// The transfer headings 17 to 22, in the order of the rules.
int transferencia(const QString& c, Variante v)
{
    if (v.de2018) {
        if (comeca(c, {"1718.01.2.1", "1718.01.3.1", "1718.01.4.1"}))
            return 17;
        if (c.startsWith(QLatin1String("1728.01.1.1")))
            return 18;
        if (c.startsWith(QLatin1String("1728.01.3.1")))
            return 19;
        if (c.startsWith(QLatin1String("1728.01.2.1")))
            return 20;
        if (c.startsWith(QLatin1String("1758")))
            return 21;
        if (primeiros(c, 3, {"171", "172", "173", "174", "176"}))
            return 22;
        return 0;
    }
    if (comeca(c, {"1721.01.02", "1721.01.03", "1721.01.04"}))
        return 17;
    if (c.startsWith(QLatin1String("1722.01.01")))
        return 18;
    if (c.startsWith(QLatin1String("1722.01.04")))
        return 19;
    if (c.startsWith(QLatin1String("1722.01.02")))
        return 20;
    if (c.startsWith(QLatin1String("1724")))
        return 21;
    if (c.startsWith(QLatin1String("176")))
        return 22;
    return 0;
}

// The other transfers of the forecast, the same in both charts.
bool outrasTransferenciasAntigas(const QString& c)
{
    return c.startsWith(QLatin1String("17"))
           && !primeiros(c, 10,
                         {"1721.01.02", "1721.01.03", "1721.01.04", "1722.01.01", "1722.01.02", "1721.01.05",
                          "1722.01.04"})
           && !comeca(c, {"1721.36", "1724"});
}

bool outrasTransferencias(const QString& c, Variante v)
{
    if (!v.de2018)
        return outrasTransferenciasAntigas(c);
    return c.startsWith(QLatin1String("17"))
           && !primeiros(c, 11,
                         {"1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1", "1728.01.3.1", "1728.01.2.1",
                          "1718.06.1.1"})
           && !primeiros(c, 3, {"171", "172", "173", "174", "176"}) && !c.startsWith(QLatin1String("1758"));
}

// The headings by the first digits, common to the forecast and the budget.
int grupo(const QString& c)
{
    if (c.startsWith(QLatin1String("12")))
        return 3;
    if (c.startsWith(QLatin1String("14")))
        return 5;
    if (c.startsWith(QLatin1String("15")))
        return 4;
    if (c.startsWith(QLatin1String("16")))
        return 6;
    if (c.startsWith(QLatin1String("19")))
        return 7;
    if (c.startsWith(QLatin1String("112")))
        return 9;
    if (c.startsWith(QLatin1String("113")))
        return 10;
    return 0;
}

Variante variante(int ano)
{
    return {ano >= 2018};
}

} // namespace ClassificacaoSIACE_

namespace ClassificacaoSIACE {

using namespace ClassificacaoSIACE_;

int CorrentePrevisao(const QString& c, int ano)
{
    const Variante v = variante(ano);
    if (c.startsWith(QLatin1String("12")))
        return 3;
    if (rendimento(c, v))
        return 15;
    if (c.startsWith(QLatin1String("13")))
        return 16;
    if (c.startsWith(QLatin1String("91")))
        return 8;
    if (const int g = grupo(c))
        return g;
    if (const int t = imposto(c, v))
        return t;
    if (const int t = transferencia(c, v))
        return t;
    if (outrasTransferenciasAntigas(c))
        return 23;
    return 0;
}

int CorrenteRealizada(const QString& c, int ano)
{
    const Variante v = variante(ano);
    if (rendimento(c, v))
        return 15;
    if (c.startsWith(QLatin1String("13")))
        return 16;
    if (const int g = grupo(c))
        return g;
    if (const int t = imposto(c, v))
        return t;
    // A code of a transfer heading is not counted again as an other transfer.
    if (const int t = transferencia(c, v))
        return t;
    if (outrasTransferencias(c, v))
        return 23;
    return 0;
}

bool DeducaoFundeb(const QString& codreRef)
{
    return comeca(codreRef, {"95", "97"});
}

int CorrenteDeducao(const QString& codreAlocacao, const QString& codreRef)
{
    return codreAlocacao.startsWith(QLatin1Char('1')) && !DeducaoFundeb(codreRef) ? 8 : 0;
}

int Capital(const QString& c, const QString& nome, int ano)
{
    const bool refinanciamento = c.startsWith(QLatin1Char('2')) && nome.toUpper().contains(QLatin1String("REFINANCIAMENTO"));
    const bool outraOperacao = ano >= 2018 ? comeca(c, {"2112.00.1.1", "2122.00.1.1", "2119", "2129"})
                                           : comeca(c, {"2114.99", "2123.99", "2119", "2129"});
    if (c.startsWith(QLatin1String("2211.01")))
        return 9;
    if (c.startsWith(QLatin1String("247")))
        return 6;
    if (refinanciamento)
        return 10;
    if (outraOperacao)
        return 11;
    if (c.startsWith(QLatin1String("22")))
        return 3;
    if (c.startsWith(QLatin1String("23")))
        return 4;
    if (c.startsWith(QLatin1String("24")))
        return 5;
    if (c.startsWith(QLatin1String("25")))
        return 7;
    if (c.startsWith(QLatin1String("21")))
        return 8;
    return 0;
}

int CapitalDeducao(const QString& codreAlocacao, const QString& codreRef)
{
    return codreAlocacao.startsWith(QLatin1Char('2')) && !DeducaoFundeb(codreRef) ? 12 : 0;
}

int Intra(const QString& c)
{
    if (c.startsWith(QLatin1String("83")))
        return 4;
    return comeca(c, {"7", "8"}) ? 3 : 0;
}

bool DespesaPessoalTomada(const QString& c)
{
    return (c >= QLatin1String("3.1.90.11.01") && c <= QLatin1String("3.1.90.11.09"))
           || comeca(c, {"3.1.90.04", "3.1.90.01.01", "3.1.90.05.01", "3.1.90.03.01", "3.1.90.13", "3.1.90.99",
                         "3.1.90.91", "3.1.90.94.01", "3.1.90.94.02", "3.1.90.01.02", "3.1.90.03.02", "3.1.90.05.03",
                         "3.1.90.16", "3.1.90.92"});
}

int DespesaPessoal(const QString& c)
{
    if (!DespesaPessoalTomada(c))
        return 0;
    if ((c >= QLatin1String("3.1.90.11.01") && c <= QLatin1String("3.1.90.11.05")) || comeca(c, {"3.1.90.04"}))
        return 2;
    if (comeca(c, {"3.1.90.01.01", "3.1.90.05.01"}))
        return 3;
    if (comeca(c, {"3.1.90.03.01"}))
        return 4;
    if (comeca(c, {"3.1.90.13.99"}))
        return 5;
    if (comeca(c, {"3.1.90.11.07"}))
        return 6;
    if (comeca(c, {"3.1.90.11.08"}))
        return 7;
    if (comeca(c, {"3.1.90.11.09"}))
        return 8;
    if (comeca(c, {"3.1.90.13"}))
        return 9;
    if (comeca(c, {"3.1.90.99"}))
        return 10;
    if (comeca(c, {"3.1.90.91"}))
        return 11;
    if (comeca(c, {"3.1.90.94.01"}))
        return 12;
    if (comeca(c, {"3.1.90.94.02"}))
        return 13;
    if (comeca(c, {"3.1.90.01.02", "3.1.90.03.02", "3.1.90.05.03"}))
        return 15;
    if (comeca(c, {"3.1.90.16"}))
        return 16;
    if (comeca(c, {"3.1.90.92"}))
        return 18;
    return 0;
}

int DespesaCorrente(const QString& c)
{
    if (c.startsWith(QLatin1String("3.1")))
        return 3;
    if (c.startsWith(QLatin1String("3.2")))
        return 4;
    if (c.startsWith(QLatin1String("3.3")))
        return 6;
    return 0;
}

int DespesaCapital(const QString& c, const QString& categoria, const QString& e)
{
    const bool cat4 = categoria == QLatin1String("4");
    if (cat4 && e == QLatin1String("66"))
        return 10;
    if (cat4 && (e == QLatin1String("63") || e == QLatin1String("64")))
        return 9;
    const bool excluido = e == QLatin1String("64") || e == QLatin1String("65") || e == QLatin1String("66");
    if (c.startsWith(QLatin1String("4.4")) && !excluido)
        return 3;
    if (c.startsWith(QLatin1String("4.5")))
        return 4;
    if (c.startsWith(QLatin1String("4.6")))
        return 5;
    if (c.startsWith(QLatin1String("4.3")) && !excluido)
        return 8;
    return 0;
}

int DespesaCapitalCronograma(const QString& grupo)
{
    if (grupo == QLatin1String("4"))
        return 3;
    if (grupo == QLatin1String("5"))
        return 4;
    if (grupo == QLatin1String("6"))
        return 5;
    if (grupo == QLatin1String("3"))
        return 8;
    return 0;
}

} // namespace ClassificacaoSIACE
