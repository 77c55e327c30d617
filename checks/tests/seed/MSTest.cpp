// Mato Grosso do Sul's seed lists of 2019 to 2022 and from 2023.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace MSTest_ {
using namespace ListasSemente_;

// Tests Mato Grosso do Sul's seed lists by size, by the codes that change between exercises and by
// the order of their last rows, all from the resources. One fixture test then runs ATUALIZA_FONTES
// twice for 2021 and checks the resulting names in the tables.
TEST(SementeMS, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"MS/FONINDUSO_desde2023.jsonl", 2023, 2},  {"MS/FONGRUPO_desde2023.jsonl", 2023, 86},
        {"MS/FONGRUPO_desde2023.jsonl", 2024, 88},  {"MS/FONGRUPO_desde2023.jsonl", 2025, 95},
        {"MS/FONGRUPO_desde2023.jsonl", 2026, 98},  {"MS/FONCODIGO_2023-2024.jsonl", 2023, 17},
        {"MS/FONCODIGO_2023-2024.jsonl", 2024, 16}, {"MS/FONCODIGO_desde2025.jsonl", 2025, 44},
        {"MS/FONCODIGO_desde2025.jsonl", 2026, 57}, {"MS/FONGRUPO_2019-2022.jsonl", 2019, 2},
        {"MS/FONCODIGO_2022.jsonl", 2022, 5},       {"MS/FONCODIGO_2019-2022.jsonl", 2019, 56},
        {"MS/FONCODIGO_2020.jsonl", 2020, 6},       {"MS/FONCODIGO_2021.jsonl", 2021, 6},
        {"MS/VINGRUPO_2019-2020.jsonl", 2019, 46},  {"MS/VINGRUPO_2020.jsonl", 2020, 23},
        {"MS/VINGRUPO_2021-2022.jsonl", 2021, 65},
    };
    ConfereContagens(casos);
}

TEST(SementeMS, CadaExercicioMudaSeusCodigos)
{
    // The VINGRUPO pair skips from 2019 to 2021 and matches the sizes above: 46 entries, 31 groups
    // in and 12 out give 65.
    static const Diferenca casos[] = {
        {"MS/FONGRUPO_desde2023.jsonl", 2023, "MS/FONGRUPO_desde2023.jsonl", 2024, "720 721", ""},
        {"MS/FONGRUPO_desde2023.jsonl", 2024, "MS/FONGRUPO_desde2023.jsonl", 2025, "503 545 546 747 748 762 804", ""},
        {"MS/FONGRUPO_desde2023.jsonl", 2025, "MS/FONGRUPO_desde2023.jsonl", 2026, "722 763 863", ""},
        {"MS/FONCODIGO_2023-2024.jsonl", 2023, "MS/FONCODIGO_2023-2024.jsonl", 2024, "", "7350"},
        {"MS/FONCODIGO_desde2025.jsonl", 2025, "MS/FONCODIGO_desde2025.jsonl", 2026,
         "1071 1072 2301 2302 2303 2304 2305 2306 2307 2308 2309 7011 7012", ""},
        {"MS/VINGRUPO_2019-2020.jsonl", 2019, "MS/VINGRUPO_2021-2022.jsonl", 2021,
         "018 039 040 041 042 043 044 045 046 047 048 083 084 085 086 087 111 121 211 212 310 311 312 334 335 336 "
         "337 338 339 340 341",
         "008 009 010 011 012 013 014 015 016 017 020 057"},
    };
    ConfereDiferencas(casos);
}

// Le returns the rows of all years in file order, so this checks the order of the whole list and
// not that of one exercise.
TEST(SementeMS, GruposDeFundosEOutrosVemPorUltimo)
{
    for (const char* arquivo : {"MS/VINGRUPO_2019-2020.jsonl", "MS/VINGRUPO_2021-2022.jsonl"}) {
        const std::vector<TLinhaFonte> l = Le(QString::fromUtf8(arquivo));
        // The loop starts at size minus 4 in unsigned arithmetic; with fewer rows that would wrap
        // to a huge index, so the test must stop here first.
        ASSERT_GE(l.size(), 4u);
        QStringList fim;
        for (size_t i = l.size() - 4; i < l.size(); ++i)
            fim << l[i].Texto(0);
        EXPECT_EQ(fim.join(QLatin1Char(' ')), QStringLiteral("501 502 515 000")) << arquivo;
    }
}

} // namespace MSTest_

namespace MSTest_ {

class SementeBlocoMS : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoMS, Em2021OFundebDe70PorCentoFicaComONomeNovo)
{
    TVerificacoesCadastro& v = Inicia("MS", 2021);
    // The second pass checks that running the update over its own result keeps the same names and
    // does not bring an older one back.
    for (int vez = 0; vez < 2; ++vez) {
        v.ATUALIZA_FONTES();
        // The text for the second row ends in a bare bar, so its VINCULADO is an empty string and
        // not null: a null would make the whole concatenation null.
        EXPECT_EQ(Linhas("FONCODIGODESC || '|' || VINCULADO", "FONCODIGO WHERE FONCODIGO IN ('18', '47') ORDER BY 1"),
                  QStringLiteral("Transferências do FUNDEB - Impostos 70%|S;"
                                 "Transferências do FUNDEB 70% - Complementação da União - VAAF|"));
    }
    EXPECT_EQ(Linhas("VINGRUPONOME", "VINGRUPO WHERE VINGRUPO = '036'"), QStringLiteral("Remuneração de Depósit Banc - FUNDEB 70%"));
}

} // namespace MSTest_
