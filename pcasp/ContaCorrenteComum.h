#pragma once
// What the current-account builders of the chart states share: a row of
// their tables and how it answers the modes "A", "S" and "G".
#include "pcasp/IPCASP.h"
#include "pcasp/TNotacaoCampos.h"

#include <QString>
#include <QStringList>

namespace ContaCorrente {

inline const QString ISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");

// A: the key columns. S: the select list, empty for the key's columns with
// ISF as [ISF]. G: empty when the row has no group list, "=" for the select
// list without output names, else the group list.
struct TLinha {
    TLinha(QString a = {}, QString s = {}, QString g = {}) : A(std::move(a)), S(std::move(s)), G(std::move(g)) {}
    QString A;
    QString S;
    QString G;
};

// The key's columns as a select list, ISF as [ISF], leaving out `omitir`.
inline QString SelecaoDaChave(const QStringList& chave, const QStringList& omitir = {})
{
    QStringList itens;
    for (const QString& c : chave) {
        if (omitir.contains(c))
            continue;
        itens += c == QLatin1String("ISF") ? QStringLiteral("[ISF]") : c;
    }
    return itens.join(QStringLiteral(", "));
}

inline QString SelecaoDaLinha(const TNotacaoCampos& n, const TLinha& l)
{
    return l.S.isEmpty() ? SelecaoDaChave(n.Nomes(l.A)) : l.S;
}

// Tests the mode against "A", "S" and (when the builder knows it) "G".
inline void Responde(const TNotacaoCampos& n, const TLinha& l, const QString& modo, TCamposPCASP& r,
                     bool conheceG = true)
{
    if (modo == QLatin1String("A"))
        r = n.Nomes(l.A);
    else if (modo == QLatin1String("S"))
        r = n.Selecao(SelecaoDaLinha(n, l));
    else if (modo == QLatin1String("G") && conheceG && !l.G.isEmpty())
        r = n.Grupo(l.G == QLatin1String("=") ? SelecaoDaLinha(n, l) : l.G);
}

inline TNotacaoCampos NotacaoBasica()
{
    TNotacaoCampos n;
    n.Item(QStringLiteral("ISF"), ISF, QStringLiteral("ISF"));
    return n;
}

} // namespace ContaCorrente
