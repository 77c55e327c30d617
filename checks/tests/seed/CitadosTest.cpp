// The seed lists against the court's tables as quoted: every quoted text
// stands byte for byte at its code, detail codes read as 64-bit values, and
// the lists whose texts are not all known are the ones named here.
#include "ListasSemente.h"
#include "platform/testkit/GoldenFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace CitadosTest_ {
using namespace ListasSemente_;

// The states that the loops below go through. Each one needs a file of quoted texts under citados,
// or the first test stops at it.
const char* const estados[] = {"BA", "AL", "SP", "PA", "PE", "MG", "RO", "RS", "GO", "MA", "MT", "MS", "AM"};

// Picks a state's lists by the folder at the start of the resource name. The slash belongs to the
// prefix, so that "MA" matches the folder MA/ and not any name that merely begins with those
// letters.
QStringList Arquivos(const QString& uf)
{
    QStringList l;
    for (const QString& n : TListaFontes::Recursos())
        if (n.startsWith(uf + QLatin1Char('/')))
            l << n;
    return l;
}

// The texts of a row: every parameter after the code that is known.
QStringList Textos(const TLinhaFonte& l)
{
    QStringList t;
    // Starts at 1 because value 0 is the code. Unknown texts are left out rather than added as
    // empty strings, so they can never match a quoted text.
    for (size_t i = 1; i < l.valores.size(); ++i)
        if (l.valores[i])
            t << *l.valores[i];
    return t;
}

TEST(SementeCitados, CadaTextoCitadoEstaNoSeuCodigo)
{
    for (const char* e : estados) {
        const QString uf = QString::fromLatin1(e);
        // Rows of all the state's lists and exercises together, because a quoted pair names only a
        // code and a text, not the list it belongs to.
        std::vector<TLinhaFonte> linhas;
        for (const QString& a : Arquivos(uf))
            for (const TLinhaFonte& l : Le(a))
                linhas.push_back(l);
        QFile f(GoldenFile::SourcePath(QStringLiteral("checks/tests/seed/citados/%1.jsonl").arg(uf)));
        // A missing file ends the whole test here, so the states after it in the array are not
        // examined in that run.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << e;
        int casos = 0;
        // Each line is a JSON array of code and text. The newline at the end of the file leaves an
        // empty last piece, which is skipped and not counted.
        for (const QByteArray& texto : f.readAll().split('\n')) {
            if (texto.isEmpty())
                continue;
            ++casos;
            const QJsonArray par = QJsonDocument::fromJson(texto).array();
            const QString codigo = par.at(0).toString(), citado = par.at(1).toString();
            bool achou = false;
            // A pair with an empty code may match any row of the state. One matching row is
            // enough, since a code can change its wording between exercises: SP's group 08 has one
            // text in the 2021-2022 list and another from 2023. The comparison takes the whole
            // text, with case and trailing blanks.
            for (const TLinhaFonte& l : linhas)
                if ((codigo.isEmpty() || l.Texto(0) == codigo) && Textos(l).contains(citado))
                    achou = true;
            EXPECT_TRUE(achou) << e << " " << codigo.toStdString() << " \"" << citado.toStdString() << "\"";
        }
        // Without this count a file with no pairs would pass without having checked anything.
        EXPECT_GT(casos, 0) << e;
    }
}

// Where one state writes a code with its own wording, and where a run writes
// a code twice and the later write stays.
TEST(SementeCitados, TextoDeCadaEstadoNaUltimaEscrita)
{
    struct Caso {
        const char* arquivo;
        int ano;
        const char* codigo;
        // How many rows of the list have this code in that exercise. Two means the run writes it
        // twice and the text below is that of the later row.
        int vezes;
        // Position of the text in the row, where 0 is the code: 1 for the lists with the text
        // right after the code, 2 where another value stands between them.
        int campo;
        const char* texto;
    };
    // Some codes appear with two exercises to show where the second row begins: SP's 800 occurs
    // once in 2024 and twice in 2025, when the later row brings the new wording. Blanks at the end
    // of some texts are part of the expected value and must not be trimmed.
    static const Caso casos[] = {
        {"BA/FONRO_desde2023.jsonl", 2023, "1122", 1, 1,
         "Benefícios Previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)"},
        {"MG/FONRO_desde2023.jsonl", 2023, "1072", 1, 1,
         "Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em "
         "efetivo exercício e na criação de matrículas em tempo integral (ETI) na educação básica."},
        {"MG/FONRO_desde2023.jsonl", 2023, "0000", 1, 1, "Não se Aplica"},
        {"RO/FONRO_desde2024.jsonl", 2024, "0000", 1, 1, "Sem Detalhamento"},
        {"RO/FONRO_desde2024.jsonl", 2025, "5001", 1, 1,
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
        {"RO/FONRO_2023.jsonl", 2023, "3210", 1, 1,
         "Identificação das Transferências dos Estados decorrentes de emendas parlamentares individuais"},
        {"RO/FONCODIGO_2022.jsonl", 2022, "704", 1, 2,
         "Transferência da União Referente a Royalties do Petróleo e Gás Natural"},
        {"SP/FONGRUPO_2021-2022.jsonl", 2021, "08", 1, 2, "EMENDAS PARLAMENTARES INDIVIDUAIS"},
        {"SP/FONGRUPO_desde2023.jsonl", 2023, "08", 1, 2, "EMENDAS PARL. INDIVIDUAIS/LEGIS.MUNIC."},
        {"SP/VINGRUPO_2021-2022.jsonl", 2021, "190", 1, 1, "MOVIMENTAÇÕES EXTRAORÇAMENTÁRIA"},
        {"SP/VINGRUPO_desde2023.jsonl", 2023, "190", 1, 1, "MOVIMENTAÇÕES EXTRAORÇAMENTÁRIAS GERAL"},
        {"PA/FONRO_2018.jsonl", 2018, "20012017", 1, 1, "Recursos Ordinários - Exerc.Ant."},
        {"AL/FONRO_desde2022.jsonl", 2022, "27077071", 1, 1,
         "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020"},
        {"MA/FONCODIGO_2019.jsonl", 2019, "31", 1, 2,
         "Transferências Fundo a Fundo de Recursos do SUS provenientes dos Governos Municipais "},
        {"MA/FONCODIGO_2020-2021.jsonl", 2020, "31", 1, 2, "Transferências de Recursos do Estado para a Assistência Social "},
        {"MA/FONRO_2019.jsonl", 2019, "54", 1, 1, "Transferências de Convênios da União"},
        {"MT/FONCODIGO_2020.jsonl", 2020, "24", 1, 2,
         "Outras Transferências de Convênios ou Contratos de Repasse da União (não relacionados à "
         "Educação/Saúde/Assist. Social)"},
        {"MT/FONRO_2020.jsonl", 2020, "070000", 1, 1,
         "Transferências da União decorrentes de emedas parlamentares individuais (§ 9., art.166 CF)"},
        {"MT/FONRO_desde2024.jsonl", 2024, "0000604", 1, 1,
         "Identificação opcional das despesas com Ações de Saúde na Atenção de Média e Alta Complexidade "
         "Ambulatorial e Hospitalar. Identificação associada às fonte 600 ou 601"},
        {"MS/VINGRUPO_2021-2022.jsonl", 2021, "036", 1, 1, "Remuneração de Depósit Banc - FUNDEB 70%"},
        {"GO/FONCODIGO_2021.jsonl", 2021, "00", 1, 2, "Recursos Ordinários"},
        {"GO/FONCODIGO_desde2022.jsonl", 2022, "95", 1, 2, "Piso de Atenção Primária em Saúde "},
        {"MS/FONGRUPO_desde2023.jsonl", 2026, "762", 2, 2, "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"},
        {"MS/FONCODIGO_desde2025.jsonl", 2026, "5001", 2, 2,
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
        {"MS/FONCODIGO_desde2025.jsonl", 2025, "5001", 1, 2,
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
        {"SP/VINGRUPO_desde2023.jsonl", 2025, "800", 2, 2,
         "TRANSF.UNIÃO DEC. EMENDA PARL.IND-FINALIDADE DEFINIDA-Convênios/entidades/fundos"},
        {"SP/VINGRUPO_desde2023.jsonl", 2024, "800", 1, 2, "TRANSF.UNIÃO DEC. EMENDA PARL.IND-Convênios/entidades/fundos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + std::to_string(c.ano) + " " + c.codigo);
        TLinhaFonte ultima;
        int vezes = 0;
        // Relies on the rows coming in the order in which the run writes them, so the last match
        // is the one that stays in the table.
        for (const TLinhaFonte& l : DoAno(QString::fromUtf8(c.arquivo), c.ano))
            if (l.Texto(0) == QString::fromUtf8(c.codigo)) {
                ++vezes;
                ultima = l;
            }
        // Checked apart from the text, so that a repeated row that is lost or added shows up even
        // when the last wording is still right.
        EXPECT_EQ(vezes, c.vezes);
        EXPECT_EQ(ultima.Texto(size_t(c.campo)).toStdString(), std::string(c.texto));
    }
}

TEST(SementeCitados, DetalhamentosSaoInteirosDe64Bits)
{
    for (const char* e : estados)
        for (const QString& a : Arquivos(QString::fromLatin1(e))) {
            // Only the detail lists are held to this rule; codes of the other tables need not be
            // numbers.
            if (Tabela(a) != QLatin1String("FONRO"))
                continue;
            for (const TLinhaFonte& l : Le(a)) {
                const QString codigo = l.Texto(0);
                bool ok = false;
                // The conversion fails on an empty code, on letters and on a number beyond 64
                // bits. The comparison below then pads the value back to the code's length:
                // "0000604" reads as 604 and returns as "0000604", while a code with a plus sign
                // or a blank, which the conversion accepts, would not return the same.
                const qint64 valor = codigo.toLongLong(&ok);
                EXPECT_TRUE(ok && valor >= 0) << a.toStdString() << " " << codigo.toStdString();
                // the value, not the text: leading zeros are the court's way of writing it
                EXPECT_EQ(QString::number(valor).rightJustified(codigo.size(), QLatin1Char('0')), codigo);
            }
        }
}

// The lists of which the court's tables as quoted leave texts unknown; each
// such row only updates a code the client base already has.
TEST(SementeCitados, ListasComTextosEmFalta)
{
    // This must be the exact set: a list whose last unknown text is filled in has to leave the
    // array, and a list that gains a row without a text has to enter it. The order does not
    // matter, since both sides are sorted before they are compared.
    static const char* const comFalta[] = {
        "AL/FONRO_desde2022.jsonl",
        "AM/FONCODIGO_desde2025.jsonl",
        "AM/FONGRUPO_desde2025.jsonl",
        "BA/FONGRUPO_desde2023.jsonl",
        "GO/FONCODIGO_2021.jsonl",
        "GO/FONCODIGO_desde2022.jsonl",
        "GO/VINGRUPO_2021.jsonl",
        "GO/VINGRUPO_desde2022.jsonl",
        "MA/FONGRUPO_2022.jsonl",
        "MA/FONGRUPO_2023.jsonl",
        "MA/FONGRUPO_desde2024.jsonl",
        "MA/FONRO_2020.jsonl",
        "MA/FONRO_2021.jsonl",
        "MG/FONCODIGO_desde2023.jsonl",
        "MG/FONGRUPO_desde2023.jsonl",
        "MG/VINGRUPO_2022.jsonl",
        "MS/FONCODIGO_2019-2022.jsonl",
        "MS/FONCODIGO_desde2025.jsonl",
        "MS/FONGRUPO_desde2023.jsonl",
        "MS/VINGRUPO_2019-2020.jsonl",
        "MS/VINGRUPO_2021-2022.jsonl",
        "MT/FONCODIGO_2019.jsonl",
        "MT/FONCODIGO_2020.jsonl",
        "MT/FONCODIGO_2023.jsonl",
        "MT/FONCODIGO_desde2024.jsonl",
        "MT/FONRO_2019.jsonl",
        "MT/FONRO_2020.jsonl",
        "MT/FONRO_ate2018.jsonl",
        "PA/FONRO_2018.jsonl",
        "PA/FONRO_2020.jsonl",
        "PA/FONRO_2021.jsonl",
        "PA/FONRO_2022.jsonl",
        "PA/FONRO_2023-2024.jsonl",
        "PA/FONRO_desde2025.jsonl",
        "PE/FONRO_2021.jsonl",
        "RO/FONCODIGO_2022.jsonl",
        "RO/FONCODIGO_2023.jsonl",
        "RO/FONCODIGO_desde2024.jsonl",
        "RO/FONRO_desde2024.jsonl",
        "RS/FONCODIGO_2023-2024.jsonl",
        "SP/VINGRUPO_2021-2022.jsonl",
        "SP/VINGRUPO_desde2023.jsonl",
    };
    QStringList esperado, achado;
    for (const char* a : comFalta)
        esperado << QString::fromUtf8(a);
    for (const char* e : estados)
        for (const QString& a : Arquivos(QString::fromLatin1(e)))
            for (const TLinhaFonte& l : Le(a)) {
                bool falta = false;
                // Value 0, the code, is not looked at; one unknown value after it is enough to
                // mark the row.
                for (size_t i = 1; i < l.valores.size(); ++i)
                    falta = falta || !l.valores[i];
                if (falta) {
                    achado << a;
                    // Leaves the loop over the rows, so a list is added once however many texts it
                    // lacks; a second entry would break the comparison with the array, which names
                    // each list once.
                    break;
                }
            }
    // The found names follow the order of the states and of the resources, which is not
    // alphabetical, so both sides are sorted.
    esperado.sort();
    achado.sort();
    // Joined into one text with a name per line, so that a failure shows all the missing and extra
    // lists at once.
    EXPECT_EQ(achado.join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
}

} // namespace CitadosTest_
