// The seed lists of PB, PI, TO and SE as data: how many rows each list
// and year holds, what changes between years, the published texts byte for
// byte, and the rows still waiting for a published text.
#include "checks/seed/TExecutorFontes.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace ListasFontesPBPITOSETest_ {

// The rows of one list ("PB/FONGRUPO_2022"), as the seed reads them.
std::vector<TLinhaFonte> Lista(const QString& nome)
{
    return TListaFontes::DoRecurso(nome + QStringLiteral(".jsonl")).linhas;
}

// Every list of the four states, by name.
QStringList Listas()
{
    QStringList r;
    for (const QString& l : TListaFontes::Recursos())
        for (const char* uf : {"PB/", "PI/", "TO/", "SE/"})
            if (l.startsWith(QLatin1String(uf)))
                r << l.chopped(6);
    return r;
}

// The table a list is written to, from its name.
TTabelaFonte Tabela(const QString& nome)
{
    const QString t = nome.section(QLatin1Char('/'), 1).section(QLatin1Char('_'), 0, 0);
    for (TTabelaFonte x : {TTabelaFonte::FONINDUSO, TTabelaFonte::FONGRUPO, TTabelaFonte::FONCODIGO,
                           TTabelaFonte::FONRO, TTabelaFonte::VINGRUPO, TTabelaFonte::VINCODIGO})
        if (NomeTabelaFonte(x) == t)
            return x;
    ADD_FAILURE() << "no table for " << nome.toStdString();
    return TTabelaFonte::FONRO;
}

// The description's place among the writer's parameters.
size_t Descricao(TTabelaFonte t) { return t == TTabelaFonte::FONGRUPO || t == TTabelaFonte::FONCODIGO ? 2 : 1; }

QStringList Codigos(const QString& nome, int ano = 0)
{
    QStringList r;
    for (const TLinhaFonte& l : Lista(nome))
        if (ano == 0 || l.ValeNo(ano))
            r << l.Texto(0);
    return r;
}

TEST(ListasFontesPBPITOSE, EveryRowHasItsWritersParametersWithCodesAsText)
{
    const QStringList listas = Listas();
    ASSERT_EQ(listas.size(), 45);
    for (const QString& nome : listas) {
        SCOPED_TRACE(nome.toStdString());
        const TTabelaFonte t = Tabela(nome);
        for (const TLinhaFonte& r : Lista(nome)) {
            ASSERT_EQ(int(r.valores.size()), ParametrosTabelaFonte(t));
            for (size_t i = 0; i < r.valores.size(); ++i)
                EXPECT_TRUE(r.valores[i] || i == Descricao(t)) << r.Texto(0).toStdString() << " [" << i << "]";
        }
    }
}

TEST(ListasFontesPBPITOSE, RowsPerListAndYear)
{
    struct Caso {
        const char* lista;
        int ano; // 0: every row of the list
        int linhas;
    };
    const std::vector<Caso> casos{
        {"PB/FONINDUSO_desde2022", 0, 3},
        {"PB/FONGRUPO_2018-2021", 0, 2},
        {"PB/FONCODIGO_2018-2019", 0, 37},
        {"PB/FONCODIGO_2020-2021", 0, 58},
        {"PB/FONGRUPO_2022", 0, 83},
        {"PB/FONGRUPO_2023", 0, 86},
        {"PB/FONGRUPO_2024", 0, 88},
        {"PB/FONGRUPO_2025", 0, 96},
        {"PB/FONGRUPO_desde2026", 0, 97},
        {"PB/FONCODIGO_2022", 0, 27},
        {"PB/FONCODIGO_2023-2024", 0, 28},
        {"PB/FONCODIGO_2025", 0, 48},
        {"PB/FONCODIGO_desde2026", 0, 50},
        {"PB/FONRO_desde2022", 0, 1},
        {"PB/VINGRUPO_desde2022", 0, 42},
        {"PI/FONINDUSO_2019-2021", 0, 2},
        {"PI/FONINDUSO_desde2022", 0, 3},
        {"PI/FONGRUPO_2014", 0, 22},
        {"PI/VINGRUPO_2014", 0, 26},
        {"PI/FONGRUPO_2018", 0, 34},
        {"PI/VINGRUPO_2018", 0, 22},
        {"PI/FONGRUPO_2019", 0, 44},
        {"PI/FONGRUPO_2020", 0, 51},
        {"PI/FONGRUPO_2021", 0, 54},
        {"PI/VINGRUPO_2019-2021", 2019, 28},
        {"PI/VINGRUPO_2019-2021", 2020, 28},
        {"PI/VINGRUPO_2019-2021", 2021, 31},
        {"PI/FONRO_2020-2021", 2020, 12},
        {"PI/FONRO_2020-2021", 2021, 13},
        {"PI/FONGRUPO_2022", 0, 81},
        {"PI/FONGRUPO_2023", 0, 86},
        {"PI/FONGRUPO_2024", 0, 88},
        {"PI/FONGRUPO_2025", 0, 95},
        {"PI/FONGRUPO_desde2026", 0, 97},
        {"PI/VINGRUPO_desde2022", 2025, 9},
        {"PI/VINGRUPO_desde2022", 2026, 11},
        {"PI/FONRO_2022", 0, 9},
        {"PI/FONRO_desde2023", 2023, 13},
        {"PI/FONRO_desde2023", 2024, 13},
        {"PI/FONRO_desde2023", 2025, 24},
        {"PI/FONRO_desde2023", 2026, 25},
        {"TO/FONINDUSO_desde2022", 0, 3},
        {"TO/FONGRUPO_2022", 0, 73},
        {"TO/FONGRUPO_2023-2024", 0, 87},
        {"TO/FONGRUPO_desde2025", 0, 95},
        {"TO/FONCODIGO_2022", 0, 37},
        {"TO/FONCODIGO_2023-2024", 0, 37},
        {"TO/FONCODIGO_desde2025", 0, 59},
        {"TO/FONRO_desde2022", 0, 1},
        {"SE/FONRO_finais_2020-2021", 0, 97},
        {"SE/FONRO_finais_2022", 0, 99},
        {"SE/FONRO_finais_desde2023", 0, 111},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lista) + " " + std::to_string(c.ano));
        EXPECT_EQ(Codigos(QString::fromLatin1(c.lista), c.ano).size(), c.linhas);
    }
}

TEST(ListasFontesPBPITOSE, WhatChangesFromOneYearsListToTheNext)
{
    struct Caso {
        const char* de;
        const char* para;
        const char* entram;
        const char* saem;
    };
    const std::vector<Caso> casos{
        {"PB/FONCODIGO_2018-2019", "PB/FONCODIGO_2020-2021",
         "150 151 152 214 215 250 430 510 520 530 540 610 620 630 961 962 971 972 979 991 992 993", "970"},
        {"PB/FONGRUPO_2022", "PB/FONGRUPO_2023", "502 605 662", ""},
        {"PB/FONGRUPO_2023", "PB/FONGRUPO_2024", "720 721", ""},
        {"PB/FONGRUPO_2024", "PB/FONGRUPO_2025", "503 545 546 722 747 748 762 804", ""},
        {"PB/FONGRUPO_2025", "PB/FONGRUPO_desde2026", "863", ""},
        {"PB/FONCODIGO_2022", "PB/FONCODIGO_2023-2024", "3210 3220", ""},
        {"PB/FONCODIGO_2023-2024", "PB/FONCODIGO_2025",
         "1010 2301 2302 2303 2304 2305 2306 2307 2308 2309 3101 3111 3121 3130 3140 3201 3202 3211 3221 5001", ""},
        {"PB/FONCODIGO_2025", "PB/FONCODIGO_desde2026", "1071 1072", ""},
        {"PI/FONGRUPO_2019", "PI/FONGRUPO_2020", "115 116 117 550 961 962 971 972 979", "110 970"},
        {"PI/FONGRUPO_2020", "PI/FONGRUPO_2021", "118 119 129", ""},
        {"PI/FONGRUPO_2022", "PI/FONGRUPO_2023", "502 605 662 760 803", ""},
        {"PI/FONGRUPO_2023", "PI/FONGRUPO_2024", "720 721", ""},
        {"PI/FONGRUPO_2024", "PI/FONGRUPO_2025", "503 545 546 747 748 762 804", ""},
        {"PI/FONGRUPO_2025", "PI/FONGRUPO_desde2026", "722 863", ""},
        {"PI/FONINDUSO_2019-2021", "PI/FONINDUSO_desde2022", "9", ""},
        {"TO/FONGRUPO_2022", "TO/FONGRUPO_2023-2024", "502 604 605 662 711 712 713 714 715 716 717 718 719 720 721",
         "704"},
        {"TO/FONGRUPO_2023-2024", "TO/FONGRUPO_desde2025", "503 545 546 722 747 748 762 804", ""},
        {"TO/FONCODIGO_2022", "TO/FONCODIGO_2023-2024", "", ""},
        {"TO/FONCODIGO_2023-2024", "TO/FONCODIGO_desde2025",
         "2211 2301 2302 2303 2304 2305 2306 2307 2308 2309 3101 3111 3121 3130 3140 3201 3202 3210 3211 3220 3221 "
         "5001",
         ""},
        {"SE/FONRO_finais_2022", "SE/FONRO_finais_desde2023",
         "5993210 5993220 6040000 6593210 6593220 6620000 6693210 6693220 7120000 7130000 7140000 8981401", ""},
    };
    const auto conjunto = [](const QStringList& l) { return QSet<QString>(l.begin(), l.end()); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.para);
        const QSet<QString> de = conjunto(Codigos(QString::fromLatin1(c.de)));
        const QSet<QString> para = conjunto(Codigos(QString::fromLatin1(c.para)));
        const auto texto = [](QSet<QString> s) {
            QStringList l(s.begin(), s.end());
            std::sort(l.begin(), l.end(),
                      [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
            return l.join(QLatin1Char(' ')).toStdString();
        };
        EXPECT_EQ(texto(para - de), c.entram);
        EXPECT_EQ(texto(de - para), c.saem);
    }
}

TEST(ListasFontesPBPITOSE, RowsStandInTheOrderTheyAreWritten)
{
    // Added codes take their place in ascending order.
    for (const char* nome :
         {"PB/FONCODIGO_2020-2021",   "PB/FONGRUPO_2022",      "PB/FONGRUPO_2023",      "PB/FONGRUPO_2024",
          "PB/FONGRUPO_2025",         "PB/FONGRUPO_desde2026", "PB/FONCODIGO_2025",     "PB/FONCODIGO_desde2026",
          "PI/FONGRUPO_2019",         "PI/FONGRUPO_2020",      "PI/FONGRUPO_2021",      "PI/FONGRUPO_2022",
          "PI/FONGRUPO_2023",         "PI/FONGRUPO_2024",      "PI/FONGRUPO_2025",      "PI/FONGRUPO_desde2026",
          "TO/FONGRUPO_2022",         "TO/FONGRUPO_2023-2024", "TO/FONGRUPO_desde2025", "SE/FONRO_finais_2022",
          "SE/FONRO_finais_desde2023"}) {
        SCOPED_TRACE(nome);
        const QStringList c = Codigos(QString::fromLatin1(nome));
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end(),
                                   [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); }));
    }
    // TO's new codes of 2025 come after 3120 and before 9010, in the order given.
    const QStringList to = Codigos(QStringLiteral("TO/FONCODIGO_desde2025"));
    EXPECT_EQ(to.mid(to.indexOf(QLatin1String("3120")), 4).join(QLatin1Char(' ')),
              QLatin1String("3120 2211 2301 2302"));
    EXPECT_EQ(to.mid(to.indexOf(QLatin1String("5001")), 2).join(QLatin1Char(' ')), QLatin1String("5001 9010"));
    // SE's tails of 2020 keep their own order: 3903120 after 3909919.
    const QStringList se = Codigos(QStringLiteral("SE/FONRO_finais_2020-2021"));
    EXPECT_EQ(se.indexOf(QLatin1String("3903120")), se.indexOf(QLatin1String("3909919")) + 1);
    for (const QString& cauda : se + Codigos(QStringLiteral("SE/FONRO_finais_desde2023")))
        EXPECT_EQ(cauda.size(), 7) << cauda.toStdString();
}

TEST(ListasFontesPBPITOSE, NoCodeTwiceInAListButPBs2124Of2022)
{
    for (const QString& nome : Listas()) {
        SCOPED_TRACE(nome.toStdString());
        QStringList c = Codigos(nome);
        if (nome == QLatin1String("PB/FONCODIGO_2022")) {
            ASSERT_EQ(c.count(QLatin1String("2124")), 2);
            EXPECT_EQ(c.indexOf(QLatin1String("2124"), c.indexOf(QLatin1String("2124")) + 1),
                      c.indexOf(QLatin1String("2124")) + 1);
            c.removeOne(QLatin1String("2124"));
        }
        EXPECT_EQ(QSet<QString>(c.begin(), c.end()).size(), c.size());
    }
}

TEST(ListasFontesPBPITOSE, PublishedTextsByteForByte)
{
    struct Caso {
        const char* lista;
        const char* codigo;
        int vez; // the n-th row of the code
        const char* texto;
    };
    const std::vector<Caso> casos{
        {"PB/FONINDUSO_desde2022", "1", 1, "Recursos do Exercício Corrente"},
        {"PB/FONINDUSO_desde2022", "2", 1, "Recursos de Exercícios Anteriores"},
        {"PB/FONINDUSO_desde2022", "9", 1, "Recursos Condicionados"},
        {"PB/FONGRUPO_2018-2021", "1", 1, "Recursos do Exercício Corrente "},
        {"PB/FONGRUPO_2018-2021", "2", 1, "Recursos de Exercícios Anteriores"},
        {"PB/FONCODIGO_2018-2019", "001", 1, "Recursos Ordinários"},
        {"PB/FONCODIGO_2018-2019", "114", 1, "Transferências do FUNDEB 60% – Complementação da União"},
        {"PB/FONCODIGO_2018-2019", "130", 1, "Operações de Crédito Vinculadas à Educação"},
        {"PB/FONCODIGO_2018-2019", "980", 1, "Recursos não classificados – a classificar"},
        {"PB/FONCODIGO_2018-2019", "990", 1, "Outras Destinações Vinculadas de Recursos"},
        {"PB/FONCODIGO_2020-2021", "150", 1,
         "Receitas de Impostos e de Transferência de Impostos - Educação - Remuneração de Depósitos Bancários"},
        {"PB/FONCODIGO_2020-2021", "430", 1, "Recursos vinculados ao RPPS - Taxa de Administração"},
        {"PB/FONCODIGO_2020-2021", "991", 1, "Cessão Onerosa do Bônus de Assinatura do Pré-Sal"},
        {"PB/FONCODIGO_2020-2021", "992", 1,
         "Auxílio Financeiro da União aos Municípios (Saúde e Assistência Social) - inciso I do Art. 5º da LC nº "
         "173/2020"},
        {"PB/FONCODIGO_2020-2021", "993", 1, "Recursos Emergenciais da Cultura – Lei Aldir Blanc"},
        {"PB/FONGRUPO_2022", "500", 1, "Recursos não Vinculados de Impostos"},
        {"PB/FONGRUPO_2022", "634", 1,
         "Operações de Crédito vinculadas à Saúde Controle dos recursos originários de operações de crédito, cuja "
         "destinação encontrase vinculada a programas da saúde."},
        {"PB/FONGRUPO_2022", "753", 1, "Recursos provenientes de taxas e contribuições"},
        {"PB/FONGRUPO_2022", "799", 1,
         "Outras Vinculações Legais Controle de outros recursos vinculados por lei, não enquadrados nas especificações "
         "anteriores."},
        {"PB/FONGRUPO_2022", "899", 1, "Outros Recursos Vinculados"},
        {"PB/FONGRUPO_2023", "502", 1, "Recursos não vinculados da compensação de impostos"},
        {"PB/FONGRUPO_2023", "605", 1,
         "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
         "profissionais da enfermagem"},
        {"PB/FONGRUPO_2023", "634", 1, "Operações de Crédito vinculadas à Saúde"},
        {"PB/FONGRUPO_2023", "753", 1, "\u00a0Recursos Provenientes de Taxas, Contribuições e Preços Públicos"},
        {"PB/FONGRUPO_2023", "799", 1, "Outras Vinculações Legais"},
        {"PB/FONGRUPO_desde2026", "753", 1, "\u00a0Recursos Provenientes de Taxas, Contribuições e Preços Públicos"},
        {"PB/FONGRUPO_desde2026", "863", 1, "Recursos a Distribuir - Comitê Gestor IBS"},
        {"PB/FONCODIGO_2022", "0000", 1, "Recursos Ordinários"},
        {"PB/FONCODIGO_2022", "1111", 1,
         "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)"},
        {"PB/FONCODIGO_2022", "2123", 1,
         "Benefícios Previdenciários - Tribunal de Contas dos Municípios - Fundo em Repartição (Plano Previdenciário)"},
        {"PB/FONCODIGO_2022", "2124", 1,
         "Benefícios Previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano Financeiro)"},
        {"PB/FONCODIGO_2022", "2124", 2,
         "Benefícios Previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano Previdenciário)"},
        {"PB/FONCODIGO_2023-2024", "0000", 1, "Não se Aplica"},
        {"PB/FONCODIGO_2023-2024", "1070", 1,
         "Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em "
         "efetivo exercício"},
        {"PB/FONCODIGO_2023-2024", "1111", 1,
         "Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"},
        {"PB/FONCODIGO_2023-2024", "1151", 1,
         "Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano Previdenciário)"},
        {"PB/FONCODIGO_2023-2024", "3220", 1,
         "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
        {"PB/FONCODIGO_2025", "1010", 1,
         "Identificação das despesas custeadas com os recursos decorrentes da postergação do pagamento da dívida com a "
         "União em razão de calamidade pública"},
        {"PB/FONCODIGO_2025", "2305", 1, "Identificação dos investimentos em universidades estaduais - Propag"},
        {"PB/FONCODIGO_2025", "2306", 1, "Identificação dos investimentos em universidades estaduais - Propag"},
        {"PB/FONCODIGO_2025", "5001", 1,
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988"},
        {"PB/FONCODIGO_desde2026", "1071", 1,
         "Identificação do percentual matrículas em tempo integral (ETI) na educação básica"},
        {"PB/FONRO_desde2022", "0000", 1,
         "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"},
        {"PB/VINGRUPO_desde2022", "100", 1, "GERAL"},
        {"PB/VINGRUPO_desde2022", "116", 1, "Recursos Desvinculados nos termos do art. 76-B do ADCT da CF/88."},
        {"PB/VINGRUPO_desde2022", "230", 1, "FUNDEB 70%"},
        {"PB/VINGRUPO_desde2022", "270", 1, "FUNDEB 70% - Ano anterior (§3º, art. 25 da Lei 14.133/2020)"},
        {"PB/VINGRUPO_desde2022", "500", 1, "REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL - RPPS"},
        {"PB/VINGRUPO_desde2022", "560", 1, "RPPS - Plano Financeiro"},
        {"PI/FONINDUSO_desde2022", "1", 1,
         "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"},
        {"PI/FONINDUSO_desde2022", "2", 1, "Recursos de Exercícios Anteriores Não Comprometidos (Livres)"},
        {"PI/FONINDUSO_desde2022", "9", 1, "Recursos Condicionados"},
        {"PI/FONGRUPO_2014", "001", 1, "TESOURO"},
        {"PI/FONGRUPO_2014", "902", 1, "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS–exercícios anteriores"},
        {"PI/FONGRUPO_2014", "911", 1, "RPPS-exercícios anteriores"},
        {"PI/VINGRUPO_2014", "100", 1, "GERAL"},
        {"PI/VINGRUPO_2014", "530", 1, "RPPS-COMPENSAÇÃO PREVIDENCIÁRIA"},
        {"PI/FONGRUPO_2018", "001", 1, "Recursos Ordinários"},
        {"PI/FONGRUPO_2018", "118", 1,
         "Transferências de Recursos do FNDE Referentes ao PNATE(Programa Nacional de Apoio ao Transporte Escolar)"},
        {"PI/FONGRUPO_2018", "230", 1, "Operações de Crédito Vinculadas à Saúde "},
        {"PI/FONGRUPO_2018", "970", 1, "Recursos extra-orçamentários (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"PI/FONGRUPO_2018", "990", 1, "Outras Destinações Vinculadas de Recursos"},
        {"PI/VINGRUPO_2018", "100", 1, "Geral"},
        {"PI/VINGRUPO_2018", "560", 1, "RPPS - Plano Financeiro"},
        {"PI/FONGRUPO_2019", "001", 1, "Recursos Ordinários"},
        {"PI/FONGRUPO_2019", "110", 1, "Transferências do FUNDEB - Controle Unificado"},
        {"PI/FONGRUPO_2019", "114", 1, "Transferências do FUNDEB – Complementação da União"},
        {"PI/FONGRUPO_2019", "970", 1, "Recursos extraorçamentários (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"PI/FONGRUPO_2020", "114", 1, "Transferências do FUNDEB 60% – Complementação da União"},
        {"PI/FONGRUPO_2020", "550", 1, "Transferência Especial da União"},
        {"PI/FONGRUPO_2021", "118", 1, "Transferências do FUNDEB 70% – Complementação da União–VAAT"},
        {"PI/FONGRUPO_2021", "129", 1, "Transferências do FUNDEB - Complementação da União – VAAT"},
        {"PI/VINGRUPO_2019-2021", "118", 1, "Transferências do FUNDEB 70% – Complementação da União – VAAT"},
        {"PI/VINGRUPO_2019-2021", "315", 1, "Saúde - Amortização e Custeio de Operações de Crédito "},
        {"PI/VINGRUPO_2019-2021", "345", 1, "Saúde - Residual - Amortização e Custeio de Operações de Crédito "},
        {"PI/VINGRUPO_2019-2021", "560", 1, "RPPS - Plano Financeiro"},
        {"PI/FONRO_2020-2021", "0000", 1, "Previsão da Receita/ Fixação da Despesa (Inicial e Atualizada)"},
        {"PI/FONRO_2020-2021", "2100", 1,
         "Transferência Fundo a Fundo de Recursos do SUS, proveniente do Governo Federal - Recursos destinados ao "
         "enfrentamento da COVID-19"},
        {"PI/FONRO_2020-2021", "9130", 1,
         "Recurso oriundos das transferênciasdescorrentes da alínea \"b\" do inciso I do art. 5º da Lei Complementar "
         "nº173/2020"},
        {"PI/FONGRUPO_2022", "500", 1, "Recursos não vinculados de Impostos"},
        {"PI/FONGRUPO_2022", "898", 1,
         "Recursos não classificados – a classificar (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"PI/FONGRUPO_2023", "500", 1, "Recursos não Vinculados de Impostos"},
        {"PI/FONGRUPO_2023", "605", 1,
         "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
         "profissionais da enfermagem."},
        {"PI/FONGRUPO_2023", "898", 1, "Recursos a Classificar (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"PI/FONGRUPO_desde2026", "550", 1, "Transferência do Salário-Educação"},
        {"PI/FONGRUPO_desde2026", "863", 1,
         "Recursos a Distribuir - Comitê Gestor IBS (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"PI/FONGRUPO_desde2026", "899", 1, "Outros Recursos Vinculados"},
        {"PI/VINGRUPO_desde2022", "231", 1, "FUNDEB - Criação de matrículas em tempo integral (ETI)"},
        {"PI/VINGRUPO_desde2022", "232", 1, "FUNDEB - Profissionais da Educação Básica + ETI"},
        {"PI/VINGRUPO_desde2022", "999", 1, "Não se aplica"},
        {"PI/FONRO_2022", "1111", 1,
         "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)."},
        {"PI/FONRO_2022", "9120", 1,
         "Recursos oriundos da Cessão Onerosa do Bônus de Assinatura do Pré-Sal destinados aos Municípios, nos termos "
         "da Lei 13.885/2019 e alterações posteriores"},
        {"PI/FONRO_desde2023", "1010", 1,
         "Identificação das despesas custeadas com os recursos decorrentes da postergação do pagamento da dívida com a "
         "União em razão de calamidade pública"},
        {"PI/FONRO_desde2023", "7002", 1,
         "Identificação das Transferências do Estado decorrentes de emendas parlamentares de individuais - Saúde, "
         "Educação e Cultura"},
        {"PI/FONRO_desde2023", "7005", 1, "Juros de Mora do Precatório do FUNDEF ou do FUNDEB (2007- 2020)"},
        {"PI/FONRO_desde2023", "9999", 1, "Não se Aplica"},
        {"TO/FONINDUSO_desde2022", "1", 1, "Recursos do Exercício Corrente"},
        {"TO/FONINDUSO_desde2022", "2", 1, "Recursos de Exercícios Anteriores"},
        {"TO/FONINDUSO_desde2022", "9", 1, "Recursos Condicionados"},
        {"TO/FONGRUPO_2022", "500", 1, "Recursos não vinculados de Impostos"},
        {"TO/FONGRUPO_2022", "704", 1, "Transferência da União Referente a Royalties do Petróleo e Gás Natural"},
        {"TO/FONGRUPO_2023-2024", "604", 1,
         "Transferências provenientes do Governo Federal destinadas ao vencimento dos agentes comunitários de saúde e "
         "dos agentes de combate às endemias "},
        {"TO/FONGRUPO_2023-2024", "711", 1,
         "Demais Transferências Obrigatórias não Decorrentes de Repartições de Receitas"},
        {"TO/FONGRUPO_desde2025", "804", 1, "Demais Recursos Previdenciários"},
        {"TO/FONGRUPO_desde2025", "899", 1, "Outros Recursos Vinculados"},
        {"TO/FONCODIGO_2022", "0000", 1, "SEM MARCADOR"},
        {"TO/FONCODIGO_2022", "1070", 1,
         "Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em "
         "efetivo exercício (70%)."},
        {"TO/FONCODIGO_2022", "3110", 1, "Emendas Individuais"},
        {"TO/FONCODIGO_2022", "3120", 1, "Emendas de Bancada"},
        {"TO/FONCODIGO_2022", "9015", 1,
         "Auxílio Financeiro ao Setor Cultural em função da COVID 19 - Lei Aldir Blanc "},
        {"TO/FONCODIGO_2023-2024", "1111", 1,
         "Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"},
        {"TO/FONCODIGO_2023-2024", "3110", 1,
         "Identificação das Transferências da União decorrentes de emendas parlamentares individuais"},
        {"TO/FONCODIGO_2023-2024", "3120", 1,
         "Identificação das Transferências da União decorrentes de emendas parlamentares de bancada"},
        {"TO/FONCODIGO_desde2025", "2211", 1, "Benefícios previdenciários - Militares SPSM"},
        {"TO/FONCODIGO_desde2025", "2301", 1,
         "Identificação das despesas com implementação e expansão de matrículas da educação profissional técnica de "
         "nível médio – Propag"},
        {"TO/FONCODIGO_desde2025", "5001", 1,
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
        {"TO/FONRO_desde2022", "0", 1, ""},
        {"SE/FONRO_finais_2020-2021", "0010000", 1, "Recursos Ordinários"},
        {"SE/FONRO_finais_2020-2021", "0015173", 1, "Auxílio Financeiro LC 173/2020"},
        {"SE/FONRO_finais_2020-2021", "0019919", 1, "Auxílio Financeiro MP 938/2020"},
        {"SE/FONRO_finais_2020-2021", "1903110", 1,
         "Transferências da União decorrentes de emendas parlamentares individuais."},
        {"SE/FONRO_finais_2020-2021", "5503110", 1,
         "Transferência Especial da União decorrente de emendas parlamentares individuais"},
        {"SE/FONRO_finais_2020-2021", "9401401", 1,
         "Transferências da União para ações emergenciais destinadas ao setor cultural"},
        {"SE/FONRO_finais_2022", "5000000", 1, "Recursos não Vinculados de Impostos"},
        {"SE/FONRO_finais_2022", "5440000", 1, "Recursos de Precatórios do FUNDEB"},
        {"SE/FONRO_finais_2022", "5993110", 1,
         "Transferências da União decorrentes de emendas parlamentares individuais."},
        {"SE/FONRO_finais_2022", "7077071", 1,
         "Transferências da União - inciso I do art. 5º da Lei Complementar 173/2020 - Saúde"},
        {"SE/FONRO_finais_2022", "7077072", 1,
         "Transferências da União - inciso I do art. 5º da Lei Complementar 173/2020 - Assistência Social"},
        {"SE/FONRO_finais_2022", "8800000", 1, "Recursos próprios dos consórcios"},
        {"SE/FONRO_finais_desde2023", "5500000", 1, "Transferência do Salário-Educação"},
        {"SE/FONRO_finais_desde2023", "5993110", 1,
         "Transferências da União decorrentes de emendas parlamentares individuais"},
        {"SE/FONRO_finais_desde2023", "8981401", 1,
         "Transferências da União para ações emergenciais destinadas ao setor cultural"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lista) + " " + c.codigo);
        const QString nome = QString::fromLatin1(c.lista);
        int vez = 0;
        std::optional<QString> achado;
        for (const TLinhaFonte& r : Lista(nome))
            if (r.Texto(0) == QLatin1String(c.codigo) && ++vez == c.vez)
                achado = r.Valor(Descricao(Tabela(nome)));
        ASSERT_TRUE(achado.has_value());
        EXPECT_EQ(achado->toUtf8().toStdString(), std::string(c.texto));
    }
}

TEST(ListasFontesPBPITOSE, ListsWithRowsWaitingForAPublishedText)
{
    // Rows whose text is not published: they update an existing code and
    // add none. Every other list is complete.
    const std::map<QString, int> lacunas{
        {QStringLiteral("PB/FONCODIGO_2020-2021"), 17}, {QStringLiteral("PB/FONCODIGO_2025"), 16},
        {QStringLiteral("PB/FONCODIGO_desde2026"), 17}, {QStringLiteral("PB/FONGRUPO_2022"), 78},
        {QStringLiteral("PB/FONGRUPO_2023"), 79},       {QStringLiteral("PB/FONGRUPO_2024"), 81},
        {QStringLiteral("PB/FONGRUPO_2025"), 89},       {QStringLiteral("PB/FONGRUPO_desde2026"), 89},
        {QStringLiteral("PB/VINGRUPO_desde2022"), 36},  {QStringLiteral("PI/FONGRUPO_2019"), 40},
        {QStringLiteral("PI/FONGRUPO_2020"), 48},       {QStringLiteral("PI/FONGRUPO_2021"), 49},
        {QStringLiteral("PI/FONGRUPO_2022"), 77},       {QStringLiteral("PI/FONGRUPO_2023"), 81},
        {QStringLiteral("PI/FONGRUPO_2024"), 83},       {QStringLiteral("PI/FONGRUPO_2025"), 90},
        {QStringLiteral("PI/FONGRUPO_desde2026"), 91},  {QStringLiteral("SE/FONRO_finais_2020-2021"), 91},
        {QStringLiteral("SE/FONRO_finais_2022"), 93},   {QStringLiteral("SE/FONRO_finais_desde2023"), 103},
        {QStringLiteral("TO/FONCODIGO_desde2025"), 19}, {QStringLiteral("TO/FONGRUPO_2022"), 70},
        {QStringLiteral("TO/FONGRUPO_2023-2024"), 83},  {QStringLiteral("TO/FONGRUPO_desde2025"), 90},
    };
    for (const QString& nome : Listas()) {
        int nulos = 0;
        for (const TLinhaFonte& r : Lista(nome))
            nulos += r.Valor(Descricao(Tabela(nome))) ? 0 : 1;
        const auto i = lacunas.find(nome);
        EXPECT_EQ(nulos, i == lacunas.end() ? 0 : i->second) << nome.toStdString();
    }
}

} // namespace ListasFontesPBPITOSETest_
