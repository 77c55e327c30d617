// São Paulo's funding-source seed: source groups and application codes of
// 2021-2022 and from 2023, each block with a guard of its own. Before the
// names change, every group and code keeps its present name in NOME_ANT.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace SP_ {

QString Mensagem(const TExecutorFontes& x)
{
    return QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de "
                          "acordo com o AUDESP %1! \r\rERRO:")
        .arg(x.Ano());
}

void GuardaNomes(TExecutorFontes& x)
{
    x.Executa(QStringLiteral("UPDATE VINGRUPO SET NOME_ANT= VINGRUPONOME WHERE NOME_ANT IS NULL ") +
              x.FiltroDB(QStringLiteral("AND")));
    x.Executa(QStringLiteral("UPDATE VINCODIGO SET NOME_ANT= VINCODIGONOME WHERE NOME_ANT IS NULL ") +
              x.FiltroDB(QStringLiteral("AND")));
}

// A two-step probe: the second query runs only when the first finds its row.
bool Falta(TExecutorFontes& x, const QString& primeira, const QString& segunda)
{
    return x.Vazio(primeira) || x.Vazio(segunda);
}

void Desde2023(TExecutorFontes& x)
{
    const bool ate2024 = x.Ano() <= 2024;
    if (!Falta(x,
               ate2024 ? QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '690' ")
                       : QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '113' "),
               ate2024 ? QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '601' ")
                       : QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '803' ")))
        return;
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("SP/FONGRUPO_desde2023.jsonl")));
    GuardaNomes(x);
    TListaFontes l = x.Lista(QStringLiteral("SP/VINGRUPO_desde2023.jsonl"));
    // A base that already uses the four-digit complement codes of group 260
    // keeps them; the list gives the three-digit ones.
    if (x.Conta(QStringLiteral("SELECT COUNT(*) QTD FROM VINCODIGO WHERE VINCODIGO IN ('7001','7002','7003') "),
                QStringLiteral("and")) > 0)
        for (TLinhaFonte& r : l.linhas)
            if (r.Texto(0) == QLatin1String("260") && r.Texto(3).startsWith(QLatin1String("70")))
                r.valores[3] = QStringLiteral("700") + r.Texto(3).right(1);
    x.Tabela(TTabelaFonte::VINGRUPO, l);
}

void De2021A2022(TExecutorFontes& x)
{
    if (!Falta(x,
               QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '260' AND VINCODIGO = '701' AND "
                              "VINCODIGONOME LIKE '%VAAF%' "),
               QStringLiteral("SELECT VINGRUPO FROM VINCODIGO WHERE VINGRUPO = '800' AND VINCODIGO = '000' AND "
                              "VINCODIGONOME LIKE '%PARL.IND%' ")))
        return;
    // Groups the base already has keep their type and description.
    TListaFontes grupos = x.Lista(QStringLiteral("SP/FONGRUPO_2021-2022.jsonl"));
    std::erase_if(grupos.linhas, [&](const TLinhaFonte& r) {
        return !x.FaltaAlgum(TTabelaFonte::FONGRUPO, {r.Texto(0)});
    });
    x.Tabela(TTabelaFonte::FONGRUPO, grupos);
    GuardaNomes(x);
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("SP/VINGRUPO_2021-2022.jsonl")));
}

} // namespace SP_

void Fontes_SP(TExecutorFontes& x)
{
    if (x.Ano() >= 2023)
        x.ComGuarda(SP_::Mensagem(x), [&] { SP_::Desde2023(x); });
    else if (x.Ano() >= 2021)
        x.ComGuarda(SP_::Mensagem(x), [&] { SP_::De2021A2022(x); });
}
