/*
 * Clears unused funding-source codes and writes the exercise's lists in their place. TrocaListas
 * loads the lists first, has ApagaSemUsoForaDasListas remove what they do not name, and only then
 * writes them. The database work goes through the TExecutorFontes it is given.
 */
#include "checks/seed/ApoioFontes.h"

#include <QStringList>

void ApagaSemUsoForaDasListas(TExecutorFontes& x, TTabelaFonte t, std::initializer_list<const TListaFontes*> listas)
{
    QStringList codigos;
    for (const TListaFontes* l : listas)
        for (const TLinhaFonte& r : l->linhas)
            codigos << r.Texto(0);
    codigos.removeDuplicates();
    // An empty list would give "NOT IN ()", which is not valid SQL, so the condition is left out
    // and no code is spared.
    if (codigos.isEmpty())
        x.ApagaSemUso(t);
    else
        x.ApagaSemUso(t, QStringLiteral("%1 NOT IN (%2)").arg(NomeTabelaFonte(t), ParametrosCodigos(codigos)),
                      ValoresCodigos(codigos));
}

void GruposSemTipoTipoUm(TExecutorFontes& x)
{
    x.Executa(QStringLiteral("UPDATE FONGRUPO SET FONTIPO = '1' WHERE (FONTIPO IS NULL OR TRIM(FONTIPO) = '') ") +
              x.FiltroDB(QStringLiteral("AND")));
}

void TrocaListas(TExecutorFontes& x, const TTrocaListas& t)
{
    const TListaFontes usos = x.Lista(QString::fromLatin1(t.foninduso));
    const TListaFontes grupos = x.Lista(QString::fromLatin1(t.fongrupo));
    const TListaFontes codigos = x.Lista(QString::fromLatin1(t.foncodigo));
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONINDUSO, {&usos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONGRUPO, {&grupos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONCODIGO, {&codigos});
    if (t.fonroApagado) {
        const TListaFontes detalhes = x.Lista(QString::fromLatin1(t.fonroApagado));
        ApagaSemUsoForaDasListas(x, TTabelaFonte::FONRO, {&detalhes});
    }
    x.Tabela(TTabelaFonte::FONINDUSO, usos);
    // Renumbering comes before the groups are written, so that their codes already have the list's
    // width, such as "01" for two digits, when the rows are looked up.
    if (t.digitos > 0)
        x.Renumera(TTabelaFonte::FONGRUPO, t.digitos);
    if (t.tipoUm)
        GruposSemTipoTipoUm(x);
    x.Tabela(TTabelaFonte::FONGRUPO, grupos);
    x.Tabela(TTabelaFonte::FONCODIGO, codigos);
}
