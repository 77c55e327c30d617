// The funding-source seed block of PI (the court's SAGRES tables), under a
// guard of its own: in 2014 and 2018 the codes nothing uses are cleaned up
// and the groups renumbered to three digits before the year's lists; from
// 2019 the indicators, groups, application groups and, from 2020, the
// details, each section behind a probe on a code its list writes.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"
#include "core/FuncoesMensagens.h"

namespace PI_ {

QString Atualizadas(int ano)
{
    return QStringLiteral(
               "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES %1!")
        .arg(ano);
}

// 2014 and 2018: the groups and application codes nothing uses go, the
// groups left take three digits, then the year's groups and application
// groups. `limpaCodigos` removes the application codes.
void Reorganiza(TExecutorFontes& x, const std::function<void()>& limpaCodigos)
{
    x.ApagaSemUso(TTabelaFonte::FONGRUPO);
    limpaCodigos();
    x.ApagaSemUso(TTabelaFonte::VINGRUPO);
    x.Renumera(TTabelaFonte::FONGRUPO, 3);
    const QString ano = QString::number(x.Ano());
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("PI/FONGRUPO_%1.jsonl").arg(ano)));
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("PI/VINGRUPO_%1.jsonl").arg(ano)));
    Mostra_Mensagem(Atualizadas(x.Ano()), mtInformation, {mbOK});
}

void Sagres2014(TExecutorFontes& x)
{
    // Once the seed's own application codes exist, 2014 is done.
    if (x.Conta(QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE PADRAO='S' ")) != 0)
        return;
    Reorganiza(x, [&] { x.ApagaSemUso(TTabelaFonte::VINCODIGO, QStringLiteral("PADRAO='S'")); });
}

void Sagres2018(TExecutorFontes& x)
{
    if (x.Conta(QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='960' ")) != 0)
        return;
    Reorganiza(x, [&] {
        // With group 540 in use every unused code goes, else only the seed's.
        const bool com540 =
            x.Conta(
                QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE VINGRUPO='540' ")) >= 1;
        try {
            x.ApagaSemUso(TTabelaFonte::VINCODIGO, com540 ? QString() : QStringLiteral("PADRAO='S'"));
        } catch (const std::exception&) {
            // A code that cannot go stays; the year's lists still follow.
        }
    });
}

// The value for the exercise among values given from the exercise they
// start in (a list's years, a probe's code).
QString PorAno(int ano, std::initializer_list<std::pair<int, const char*>> valores)
{
    QString r;
    for (const auto& [desde, valor] : valores)
        if (ano >= desde)
            r = QString::fromLatin1(valor);
    return r;
}

void Indicadores(TExecutorFontes& x)
{
    x.Tabela(
        TTabelaFonte::FONINDUSO,
        x.Lista(
            QStringLiteral("PI/FONINDUSO_%1.jsonl").arg(PorAno(x.Ano(), {{2019, "2019-2021"}, {2022, "desde2022"}}))));
}

void Grupos(TExecutorFontes& x)
{
    const int ano = x.Ano();
    x.Tabela(TTabelaFonte::FONGRUPO,
             x.Lista(QStringLiteral("PI/FONGRUPO_%1.jsonl")
                         .arg(ano >= 2026 ? QStringLiteral("desde2026") : QString::number(ano))));
}

void Aplicacao(TExecutorFontes& x)
{
    x.Tabela(
        TTabelaFonte::VINGRUPO,
        x.Lista(
            QStringLiteral("PI/VINGRUPO_%1.jsonl").arg(PorAno(x.Ano(), {{2019, "2019-2021"}, {2022, "desde2022"}}))));
}

void Detalhes(TExecutorFontes& x)
{
    x.Tabela(TTabelaFonte::FONRO,
             x.Lista(QStringLiteral("PI/FONRO_%1.jsonl")
                         .arg(PorAno(x.Ano(), {{2020, "2020-2021"}, {2022, "2022"}, {2023, "desde2023"}}))));
}

void Sagres2019(TExecutorFontes& x)
{
    Indicadores(x);
    Grupos(x);
    Aplicacao(x);
    Mensagem_OK(Atualizadas(2019), mtWarning);
}

// 2020 and after: four sections, each written while its probe code is missing.
void SagresDesde2020(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (x.Vazio(ano <= 2021 ? QStringLiteral("select * from foninduso where foninduso = 2")
                            : QStringLiteral("select * from foninduso where foninduso = 9")))
        Indicadores(x);

    // 2021: both FUNDEB groups of the VAAT must be there.
    const bool semGrupos = ano == 2021
        ? x.Vazio(QStringLiteral("select * from fongrupo where fongrupo = '118' and FONGRUPODESC LIKE '%VAAT%' ")) ||
            x.Vazio(QStringLiteral("select * from fongrupo where fongrupo = '129' and FONGRUPODESC LIKE '%VAAT%' "))
        : x.Vazio(QStringLiteral("select * from fongrupo where fongrupo = '%1' ")
                      .arg(PorAno(
                          ano,
                          {{2020, "550"}, {2022, "604"}, {2023, "605"}, {2024, "704"}, {2025, "546"}, {2026, "863"}})));
    if (semGrupos)
        Grupos(x);

    if (x.Vazio(QStringLiteral("select * from vingrupo where vingrupo = '%1' ")
                    .arg(PorAno(ano, {{2020, "170"}, {2021, "118"}, {2022, "999"}, {2026, "231"}}))))
        Aplicacao(x);

    if (x.Vazio(
            QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '%1' ")
                .arg(PorAno(
                    ano,
                    {{2020, "9130"}, {2021, "2100"}, {2022, "1111"}, {2023, "7000"}, {2025, "3202"}, {2026, "1010"}}))))
        Detalhes(x);
}

} // namespace PI_

void Fontes_PI(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano != 2014 && ano < 2018)
        return;
    x.ComGuarda(
        QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES ") +
            QString::number(ano) + QStringLiteral("! \r\rERRO:"),
        [&] {
            if (ano == 2014)
                PI_::Sagres2014(x);
            else if (ano == 2018)
                PI_::Sagres2018(x);
            else if (ano == 2019)
                PI_::Sagres2019(x);
            else
                PI_::SagresDesde2020(x);
        });
}
