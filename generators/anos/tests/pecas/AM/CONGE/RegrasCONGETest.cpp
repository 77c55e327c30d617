// The agreements the entity grants: each value of the account of record 31
// on 2024's May fixtures. One of an agreement (000005/2024) whose
// beneficiary's default account has no digit after its number and one
// (7/2024) whose beneficiary has no account; one of an instalment paid by
// cheques into the beneficiary's two default accounts (001 1234-5 11111-1:
// 4000; 237 0987 2222-2: 1500), into an account of his that is not a
// default one (500) and without a payment order (250).
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasCONGETest_ {

using namespace ConveniosConcedidos;

const TCasoMes kMaio{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2023.sql"};
const TCasoMes kCheque{.pacote = "AM", .arquivo = "CONGE", .caso = "cheque", .mes = "05"};

// The records of the layout without the instrument type, by the rules;
// after the agreement-term pre-check unless `semVerificacao`.
ExecucaoPeca::TEscreve Peca(const QString& titulo, TContaDoRegistro regras, bool contaDoCheque, bool semVerificacao = false)
{
    return [=](TModuloGerador& dm) {
        if (!dm.Abrir_Arquivo(titulo))
            return;
        const TTabelas& t = Tabelas_Com_Codigo();
        (semVerificacao ? Gravar_Registros_Do_Mes : Gravar_Registros)(
            dm, {.tipoInstrumento = false,
                 .registro10 = [&dm, &t](TClientDataSet& cds) { Registro10(dm, cds, t); },
                 .registro20 = [&dm, &t](TClientDataSet& cds) { Registro20(dm, cds, t); },
                 .registro30 = [&dm, &t](TClientDataSet& cds, const QString& seq) { Registro30(dm, cds, seq, t); },
                 .registro31 = [&dm, regras](TClientDataSet& cds,
                                             const QString& seq) { Registro31(dm, cds, seq, regras); },
                 .registro40 = [&dm, &t](TClientDataSet& cds, bool anterior) { Registro40(dm, cds, anterior, t); },
                 .registro50 = [&dm, &t](TClientDataSet& cds) { Registro50(dm, cds, t); },
                 .contaDoCheque = contaDoCheque});
        dm.Fechar_Arquivo();
    };
}

const QString kTitulo = QStringLiteral("5.46 CONGE - Convênios e Instrumentos Congêneres");

QByteArray Falta31(int linha, const char* oque, const char* convenio, const char* fornecedor)
{
    return "ERRO | CONGE | " + QByteArray::number(linha) + " | (31) " + oque + " | NÃO INFORMADO. Convênio: "
           + convenio + ", Cód. Fornecedor: " + fornecedor
           + " | INFORMAR EM CONTAS > CADASTROS AUXILIARES > FORNECEDORES > FORNECEDORES > ABA \"CONTAS "
             "BANCÁRIAS\"\n";
}

// May's measures without their result, as either value logs them.
const QByteArray kMedidas = "ERRO | CONGE | 8 | (50) A ADOÇÃO DAS MEDIDAS ADMINISTRATIVAS RESULTOU EM: | NÃO "
                            "INFORMADO. Convênio: 000005/2024 | INFORMAR EM CONTAS > CADASTROS AUXILIARES > "
                            "CONVÊNIOS/TERMOS. > ABA \"TCE\"\n";

const QString kParcelaCheque = QStringLiteral("30;02;02005;000011/2024;03042024;2;14052024;1;6250,00;30092024;");

struct Caso {
    const char* nome;
    TCasoMes mes;
    TContaDoRegistro regras;
    bool contaDoCheque;
    // The records 31 of the cheques' month (none: the lines are not the case's).
    QStringList linhas;
    QByteArray log;
};

const std::vector<Caso> kCasos = {
    // The account's digit missing (000005/2024: its number is there) and,
    // without any account, the bank, the agency and the digit.
    {"contaDoFornecedor=false",
     kMaio,
     {.contaDoFornecedor = false},
     false,
     {},
     Falta31(4, "DÍGITO DA CONTA BANCÁRIA", "000005/2024", "60")
         + Falta31(6, "BANCO", "7/2024", "65") + Falta31(6, "AGÊNCIA", "7/2024", "65")
         + Falta31(6, "DÍGITO DA CONTA BANCÁRIA", "7/2024", "65") + kMedidas},
    // The supplier's bank, agency and account number, only 7/2024's missing.
    {"contaDoFornecedor=true",
     kMaio,
     {.contaDoFornecedor = true},
     false,
     {},
     Falta31(6, "BANCO DO FORNECEDOR", "7/2024", "65") + Falta31(6, "AGÊNCIA DO FORNECEDOR", "7/2024", "65")
         + Falta31(6, "CONTA BANCÁRIA DO FORNECEDOR", "7/2024", "65") + kMedidas},
    // Each cheque's account with its payments, the one not a default
    // account without bank details; the payment without order in none.
    {"contaDoCheque=true",
     kCheque,
     {.contaDoFornecedor = false},
     true,
     {kParcelaCheque, QStringLiteral("31;1;000; ; ; ; ;1;11222333000181;500,00;"),
      QStringLiteral("31;1;001;1234;5;11111;1;1;11222333000181;4000,00;"),
      QStringLiteral("31;1;237;0987; ;2222;2;1;11222333000181;1500,00;")},
     Falta31(2, "BANCO", "000011/2024", "70") + Falta31(2, "AGÊNCIA", "000011/2024", "70")
         + Falta31(2, "DÍGITO DA CONTA BANCÁRIA", "000011/2024", "70")},
    // The first of the default accounts (001 before 237), its bank, agency
    // and account together, with the instalment's every payment: never 001
    // with 237's agency.
    {"contaDoCheque=false",
     kCheque,
     {.contaDoFornecedor = false},
     false,
     {kParcelaCheque, QStringLiteral("31;1;001;1234;5;11111;1;1;11222333000181;6250,00;")},
     ""},
};

TEST(RegrasCONGE, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, Peca(kTitulo, c.regras, c.contaDoCheque));
        ASSERT_TRUE(s.existe);
        if (!c.linhas.isEmpty()) {
            EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        }
        EXPECT_EQ(s.log, c.log);
    }
}

// 2026 writes its records itself (with the instrument type), on the default
// rules and the first default account; 2023 runs no pre-check of the
// terms.
TEST(RegrasCONGE, ValorDeCadaAno)
{
    for (const TCasoMes& mes : {kMaio, kCheque})
        ExecucaoPeca::Confere_Valores_Dos_Anos(
            *Anos::Ano(QStringLiteral("2024")), mes,
            {{Anos::Ano(QStringLiteral("2025")), Peca(QStringLiteral("5.34 CONGE – Convênios e Instrumentos Congêneres"), {}, false)},
             {Anos::Ano(QStringLiteral("2024")), Peca(kTitulo, {.contaDoFornecedor = false}, true)},
             {Anos::Ano(QStringLiteral("2023")), Peca(kTitulo, {.contaDoFornecedor = false}, false, true)}});
}

} // namespace RegrasCONGETest_
