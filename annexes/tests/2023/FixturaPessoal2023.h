#pragma once
// A bare 2023 municipality for the personnel annex: its entities, the
// natures the exclusions look at, and the liquidated spending a case gives,
// all on 10 March. No revenue.
//
// Entities: 1 executive (type 1), 2 legislative (type 2), 3 the pension
// regime (type 8, or an ordinary entity of type 4 without one), 4 an
// autarchy (type 5), 5 a foundation (type 6), 6 an entity without a type.
#include <QString>
#include <QStringList>
#include <vector>

namespace FixturaPessoal2023 {

struct TLiquidacao {
    int empresa;
    const char *catec, *grupo, *valor;
};

inline QStringList fixtura(const std::vector<TLiquidacao>& liquidacoes, bool regimeProprio = true)
{
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1, CID) "
                       "VALUES (1, 1, '2023', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova')"),
    };
    const struct {
        int empresa;
        const char* tipo;
    } empresas[] = {{1, "1"}, {2, "2"}, {3, regimeProprio ? "8" : "4"}, {4, "5"}, {5, "6"}, {6, "NULL"}};
    for (const auto& e : empresas)
        s << QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (%1, 1, 'ENTIDADE %1', %2)")
                 .arg(e.empresa)
                 .arg(QLatin1String(e.tipo));
    const struct {
        const char *catec, *elemento;
    } naturezas[] = {{"3.1.90.11.01", "11"}, {"3.1.90.01.01", "01"}, {"3.1.90.94.01", "94"}, {"3.1.90.94.02", "94"},
                     {"3.1.90.94.98", "94"}, {"3.1.90.92.01", "92"}, {"3.1.90.91.01", "91"}, {"3.3.90.34.01", "34"}};
    for (const auto& n : naturezas)
        s << QStringLiteral("INSERT INTO TABCATEC (CATEC, DB, CATEC_ORIGEM, NOME, ELEMENTO, TIPO_CAT) "
                            "VALUES ('%1', 1, '%1', 'NATUREZA %2', '%2', 'A')")
                 .arg(QLatin1String(n.catec), QLatin1String(n.elemento));
    int n = 600;
    for (const TLiquidacao& l : liquidacoes) {
        ++n;
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EMPRESA, EXTRA, CATEC, FONGRUPO) "
                            "VALUES (%1, %1, 1, %2, 'N', '%3', '%4')")
                 .arg(n)
                 .arg(l.empresa)
                 .arg(QLatin1String(l.catec), QLatin1String(l.grupo))
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, DATAE) "
                            "VALUES (%1, %1, %1, 1, %1, %2, '2023-03-10')")
                 .arg(n)
                 .arg(QLatin1String(l.valor))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, VADEM, DATAE) VALUES (%1, 1, %2, '2023-03-10')")
                 .arg(n)
                 .arg(QLatin1String(l.valor));
    }
    return s;
}

} // namespace FixturaPessoal2023
