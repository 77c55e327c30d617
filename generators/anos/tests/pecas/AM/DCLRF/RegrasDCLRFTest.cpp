// The complementary LRF data: both values of the warning of a store without
// the publications document, on 2024's January of the month's data without
// any publication stored.
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasDCLRFTest_ {

const QString kTitulo = QStringLiteral("5.42 DCLRF - Dados Complementares à LRF");
const TCasoMes kMes{.pacote = "AM", .arquivo = "DCLRF", .caso = "janeiro", .mes = "01"};

// A record 10 of the first amount only, and publications of their kind
// alone: the rule is about the publications.
const DadosLRF::TTabelas& Tabelas()
{
    static const DadosLRF::TTabelas t = {
        .registro10 = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::Campos10::tipo},
                       {.nome = "concInterna", .tipo = u"VL", .tamanho = 14, .valor = DadosLRF::Campos10::concInterna}},
        .publicacao = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::CamposPublicacao::tipo}},
    };
    return t;
}

ExecucaoPeca::TEscreve Peca(const QString& titulo, const QString& modulo, bool avisaSemPublicacoes)
{
    return [=](TModuloGerador& dm) {
        if (!dm.Abrir_Arquivo(titulo))
            return;
        DadosLRF::Gravar(dm, {.modulo = modulo, .tabelas = Tabelas(), .avisaSemPublicacoes = avisaSemPublicacoes});
        dm.Limpar_Filtros();
        dm.Fechar_Arquivo();
    };
}

QByteArray SemPublicacao(const char* modulo)
{
    return QByteArray("ERRO | DCLRF | 2 | (30) PUBLICAÇÃO LRF | NÃO INFORMADO. | INFORMAR EM MÓDULO ") + modulo
           + " >> DADOS LRF >> PUBLICAÇÃO LRF\n";
}

struct Caso {
    bool avisaSemPublicacoes;
    QByteArray log;
};

const Caso kCasos[] = {{true, SemPublicacao("VORTA")}, {false, ""}};

TEST(RegrasDCLRF, CadaValorDoAvisoSemPublicacoes)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.avisaSemPublicacoes);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(ano, kMes, Peca(kTitulo, QStringLiteral("VORTA"), c.avisaSemPublicacoes));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), QStringList{QStringLiteral("10;10,00;")});
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    const char* titulo;
    const char* modulo;
    bool avisaSemPublicacoes;
};

const ValorAno kValoresAnos[] = {
    {"2026", "5.30 DCLRF - Dados Complementares à LRF", "VELDRA", true},
    {"2025", "5.30 DCLRF - Dados Complementares à LRF", "VORNAL", true},
    {"2024", "5.42 DCLRF - Dados Complementares à LRF", "VORTA", false},
};

// Each year's writer logs what the piece does with the year's value (its
// record 10 is its own), on a month of its own fixtures without any
// publication stored: 2024's January, the others' May without data.
TEST(RegrasDCLRF, ValorDeCadaAno)
{
    const TCasoMes semDados{.pacote = "AM", .arquivo = "DCLRF", .caso = "sem_dados_do_mes", .mes = "05"};
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(v.ano));
        const TCasoMes& mes = ano.ano == QLatin1String("2024") ? kMes : semDados;
        const ExecucaoAno::TSaida doAno = ExecucaoAno::Executa(ano, mes);
        const ExecucaoAno::TSaida daPeca =
            ExecucaoPeca::Executa(ano, mes, Peca(QString::fromUtf8(v.titulo), QString::fromLatin1(v.modulo), v.avisaSemPublicacoes));
        EXPECT_EQ(doAno.log, daPeca.log);
    }
}

} // namespace RegrasDCLRFTest_
