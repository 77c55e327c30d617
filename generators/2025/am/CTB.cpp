// 5.11 CTB: the entity's bank accounts, as the layout years write them
// (ContasBancarias). Unlike 2026: the check digits are the second "-" part
// (not all after the first); in January a pension-fund balance opens in kind
// "2" and moves to kind "4" by two "93" movements (not one); the collecting
// agents' details are summed whatever the account's kind (not of reported
// accounts only); the December listing names the file in its first column.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"

namespace CTB_2025_ {

using namespace ContasBancarias;

// The rules of the layout years' balances and movements, as they stand.
ContasBancarias::TRegras regras() { return ContasBancarias::TRegras(); }

// The accounts opened and the collecting agents, as the layout years take them.
ContasBancarias::TRegrasContas contas() { return ContasBancarias::TRegrasContas(); }

std::vector<TRegraLida> Regras() { return ContasBancarias::Regras_CTB(regras(), ContasBancarias::TCamposSaldo(), contas()); }

// January: each pension-fund (kind "4") balance of an account opens the year
// in kind "2", without source, and moves to kind "4" by a "93" exit of kind
// "2" and a "93" entry of kind "4". The kind "2" row it opens in is made
// when the account has none, so that the year opens with every amount.
void reclassificar(Saldos& saldos, Movimentos& movimentos, int& numero)
{
    std::vector<QStringList> quatro;
    for (const auto& [chave, s] : saldos)
        if (chave[sCec] == QLatin1String("4"))
            quatro.push_back(chave);
    for (const QStringList& chave : quatro) {
        Saldo& s = saldos[chave];
        const Decimal inicial = s.inicial;
        if (!inicial.isZero())
            saldos[{chave[sConta], QString(), QStringLiteral("2")}].inicial += inicial;
        s.inicial = Decimal();
        const bool positivo = inicial >= Decimal();
        const auto movimento = [&](const char* tipoMov, const char* cec, const char* cecTransf) {
            const QStringList m{chave[sConta],         QString(),  QLatin1String(tipoMov),
                                QStringLiteral("93"),  QLatin1String(cec), QString(),
                                QString(),             QLatin1String(cecTransf), QString()};
            if (movimentos.count(m))
                return;
            movimentos[m] = Movimento{QString::number(++numero), QString(), inicial.abs()};
        };
        movimento(positivo ? "2" : "1", "2", "4");
        movimento(positivo ? "1" : "2", "4", "2");
    }
}

} // namespace CTB_2025_

void TdmGERA2025::GeraAM_CTB()
{
    using namespace ContasBancarias;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;

    Verificar_Lancamentos_Indevidos();
    Verificar_Transferencia_Fontes();
    const Periodo p = Periodo_Do_Mes(*this);

    // ---- record 10: the accounts opened in the month
    const TRegrasContas contas = CTB_2025_::contas();
    const std::vector<Conta10> contas10 = Contas_Abertas(*this, p, contas);

    // ---- record 20: the balances per source and kind
    const TRegras regras = CTB_2025_::regras();
    Saldos saldos = Saldos_Do_Mes(*this, p, regras);
    Movimentos movimentos;
    int numeroMovimento = 0;
    if (mesAtu == QLatin1String("01"))
        CTB_2025_::reclassificar(saldos, movimentos, numeroMovimento);

    Verificar_Movimento_Antes_Abertura(QString::number(CodEntidade), mesAtu, p.inicioSaldo, p.fimMes);

    // ---- records 21 and 22: the month's cash book by kind of movement
    Receitas receitas;
    Movimentos_Do_Mes(*this, p, movimentos, receitas, numeroMovimento, regras);
    Gravar_Contas_E_Saldos(*this, contas10, saldos, movimentos, receitas);

    // ---- records 30 and 31: the collecting agents' accounts, their
    // details summed whatever the account's kind
    Gravar_Agentes(*this, p, contas);

    // ---- records 40 and 50, December's listing for the bank statements
    Concluir_Arquivo(*this, p, [this](TClientDataSet& c, const QString& a) { Rel_ContaBancaria(c, a); });
}

void TdmGERA2025::Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo)
{
    ContasBancarias::Relatorio_Extratos(contas, arquivo,
                                        {"ARQUIVO", "BANCO", "AGENCIA", "CONTAC", "CONTA", "CODIGO_TCE", "NOME"});
}
