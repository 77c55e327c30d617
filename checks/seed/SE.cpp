// The funding-source seed block of SE, from 2020: the detail codes alone,
// built from the exercise's tails, under a guard of its own.
#include "checks/seed/SE.h"

#include "checks/seed/BlocosFontes.h"

namespace SE_ {

// All tails of one kind come before the next kind: two tails give four rows in 2021 and six in
// 2022.
TListaFontes Detalhes(const TListaFontes& finais, int ano)
{
    struct TTipo {
        QChar digito;
        const char* texto;
    };
    const TTipo tipos[] = {{QLatin1Char('1'), "Exercício Corrente - "},
                           {QLatin1Char('2'), "Exercícios Anteriores - "},
                           {QLatin1Char('9'), "Recursos Condicionados - "}};
    TListaFontes l;
    l.nome = finais.nome;
    for (const TTipo& t : tipos) {
        // Leaving the loop works because 9 is the last kind; one placed after it would be lost
        // before 2022.
        if (t.digito == QLatin1Char('9') && ano < 2022)
            break;
        for (const TLinhaFonte& f : finais.linhas) {
            // In 2022 the tail 5500000 becomes 15500000 with "Exercício Corrente - " before its
            // name; in 2023 the codes 15500000, 25500000 and 95500000 all carry the bare name.
            std::optional<QString> nome = f.Valor(1);
            // From 2023 the salary-education tail goes by its own name alone.
            if (nome && !(ano >= 2023 && f.Texto(0) == QLatin1String("5500000")))
                nome = QString::fromUtf8(t.texto) + *nome;
            l.Linha({t.digito + f.Texto(0), nome});
        }
    }
    return l;
}

} // namespace SE_

void Fontes_SE(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2020)
        return;
    x.ComGuarda(
        QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES ") +
            QString::number(ano) + QStringLiteral("! \r\rERRO:"),
        [&] {
            // The probed code is the digit 1 before the tail 6593220. Only exercises from 2023 are
            // probed; 2020 to 2022 write their details on every call.
            if (ano >= 2023 && !x.Vazio(QStringLiteral("select first 1 fonro from fonro where fonro = '16593220' ")))
                return;
            const QString faixa = ano <= 2021 ? QStringLiteral("2020-2021")
                : ano == 2022                 ? QStringLiteral("2022")
                                              : QStringLiteral("desde2023");
            x.Tabela(TTabelaFonte::FONRO,
                     SE_::Detalhes(x.Lista(QStringLiteral("SE/FONRO_finais_%1.jsonl").arg(faixa)), ano));
        });
}
