// The fleet: January's record 10 by the shared selection and by 2024's own
// on 2024's January of an own car and a hired machine registered and sent
// last year (the machine written off in January without the kind of
// write-off, the car's fuel from stock).
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// The years' tables of records 10 and 50.
namespace CVC_2024_ { const EscritorCVC::TTabelas& tabelas(); }
namespace CVC_2025_ { const EscritorCVC::TTabelas& tabelas(); }
// 2024's own vehicles of record 10: in January every active one.
namespace CVC_2024_ { QString veiculos10(const TModuloGerador& dm, TMotorGerador::TValores& valores); }

namespace RegrasCVCTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CVC", .caso = "janeiro", .mes = "01"};

using TVeiculos10 = QString (*)(const TModuloGerador& dm, TMotorGerador::TValores& valores);

// 2024's record 50 and advice, January's records 10 by `veiculos10`.
ExecucaoPeca::TEscreve Peca(TVeiculos10 veiculos10)
{
    return [=](TModuloGerador& dm) {
        const QString onde = QStringLiteral("INFORMAR EM: VORTA > FROTA > VEÍCULOS");
        EscritorCVC::Gerar(dm,
                           {.tabelas = CVC_2024_::tabelas(),
                            .ondeBaixa = onde,
                            .baixa = EscritorCVC::VerificarDataBaixa(dm, onde)},
                           {.veiculos10 = veiculos10, .proprietario = {}});
    };
}

const QString kConsumo = QStringLiteral("20;02;V0001;1; ; ; ;12000;12100;01;50,0000;300,00;GASOLINA COMUM;");
const QString kBaixa = QStringLiteral("50;02;RST2B34;1; ; ;25012024;");
QByteArray SemTipoDeBaixa(int linha)
{
    return "ERRO | CVC | " + QByteArray::number(linha)
           + " | TIPO DE BAIXA | NÃO INFORMADO. Veículo: RST2B34 | INFORMAR EM: VORTA > FROTA > VEÍCULOS\n";
}

struct Caso {
    const char* nome;
    TVeiculos10 veiculos10;
    QStringList linhas;
    QByteArray log;
};

const Caso kCasos[] = {
    // Every active vehicle again, with its checks.
    {"2024: veiculos10",
     &CVC_2024_::veiculos10,
     {QStringLiteral("10;02;V0001;03;04;GOL 1.0; ;GOL 1.0;2023;HMG1A23;9BWAB45U1PT123456;01234567890; ;01; ; ;01;"),
      QStringLiteral("10;02;RST2B34;04;18;RETROESCAVADEIRA 416F;CATERPILLAR;RETROESCAVADEIRA 416F;2019; ; ; ;000451;02;"
                     "1;12345678000195; ;"),
      kConsumo, kBaixa},
     "ERRO | CVC | 1 | (10) MARCA SEM INFORMAÇÃO! | NÃO INFORMADO. | INFORMAR PARA VEÍCULO V0001 EM: COMPRAS > "
     "FROTAS > CADASTRO DE VEÍCULOS. \n"
     "ERRO | CVC | 2 | (10) TIPO & SUBTIPO DO VEÍCULO   | INCOMPATIVEIS | ACERTAR PARA VEÍCULO RST2B34 EM: COMPRAS > "
     "FROTAS > CADASTRO DE VEÍCULOS > ABA TRIBUNAL DE CONTAS \n"
     "ERRO | CVC | 2 | (10) TIPO DO DESLOCAMENTO | NÃO INFORMADO. | INFORMAR PARA VEÍCULO RST2B34 EM: COMPRAS > "
     "FROTAS > CADASTRO DE VEÍCULOS > ABA TRIBUNAL DE CONTAS \n"
         + SemTipoDeBaixa(4)},
    // Only those registered and not sent, or sent, in the month: none.
    {"Registrados_Ou_Enviados", &EscritorCVC::Registrados_Ou_Enviados, {kConsumo, kBaixa}, SemTipoDeBaixa(2)},
};

TEST(RegrasCVC, CadaSelecaoDosVeiculosDeJaneiro)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.veiculos10));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

// 2025's writer, of the same tables but its own advice, on the default
// rule; 2024's on its own (2026's tables name a foreign owner and no
// write-off date).
TEST(RegrasCVC, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    ExecucaoPeca::Confere_Valor_Do_Ano(fixtura, fixtura, kMes, Peca(&CVC_2024_::veiculos10));
    const TAnoTeste& ano2025 = *Anos::Ano(QStringLiteral("2025"));
    ExecucaoPeca::Confere_Valor_Do_Ano(ano2025, fixtura, kMes, [](TModuloGerador& dm) {
        const QString onde = QStringLiteral("INFORMAR EM: VORNAL > FROTA > VEÍCULOS");
        EscritorCVC::Gerar(dm, {.tabelas = CVC_2025_::tabelas(),
                                .ondeBaixa = onde,
                                .baixa = EscritorCVC::VerificarDataBaixa(dm, onde)});
    });
}

// Each year's own writer on a hired machine whose situation is a single
// "2": only "02" and "03" are a third party's, so its owner's kind and
// document are blank and not checked.
TEST(RegrasCVC, SoASituacaoDoisOuTresEDeTerceiro)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CVC", .caso = "situacao_de_um", .mes = "01"};
    for (const char* a : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        const QStringList maquina = ExecucaoPeca::Linhas(s.arquivo).filter(QStringLiteral("10;02;RST2B34;"));
        ASSERT_EQ(maquina.size(), 1) << s.arquivo.toStdString();
        EXPECT_TRUE(maquina.first().contains(QStringLiteral(";000451;2; ; ;"))) << maquina.first().toStdString();
        EXPECT_FALSE(s.log.contains("TIPO DE DOCUMENTO")) << s.log.toStdString();
        EXPECT_FALSE(s.log.contains("NÚMERO DO DOCUMENTO DO FORNECEDOR")) << s.log.toStdString();
    }
}

// Each year's own writer on vehicles whose subtype is a single character of
// their type's codes: only a code of the type itself agrees with it, so the
// car of subtype "3", the machine of "1" and the bicycle of "0" each log the
// incompatibility, the trailer of type 05 and subtype 25 does not.
TEST(RegrasCVC, SoUmCodigoDoTipoEOSubtipo)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CVC", .caso = "subtipo_de_um", .mes = "01"};
    const QByteArray incompativeis = "(10) TIPO & SUBTIPO DO VEÍCULO   | INCOMPATIVEIS | ACERTAR PARA VEÍCULO ";
    for (const char* a : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log.count(incompativeis), 3) << s.log.toStdString();
        for (const char* veiculo : {"V0001", "V0002", "V0003"})
            EXPECT_TRUE(s.log.contains(incompativeis + veiculo)) << veiculo << "\n" << s.log.toStdString();
        EXPECT_FALSE(s.log.contains(incompativeis + "V0004")) << s.log.toStdString();
    }
}

// Each year's own writer on March's plate changes: the vehicle is known by
// its court code, else by its old plate; a vehicle that had no plate before
// (the audit's "Em branco") by its new one, not by the audit's text.
TEST(RegrasCVC, TrocaDePlacaSemPlacaAntiga)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CVC", .caso = "placas_trocadas", .mes = "03"};
    const QStringList linhas{QStringLiteral("40;02;HMG1A23;HMG1A23;"), QStringLiteral("40;02;V0002;RST2B34;"),
                             QStringLiteral("40;02;QWE1R23;JKL2M34;")};
    for (const char* a : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

} // namespace RegrasCVCTest_
