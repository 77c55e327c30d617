// 5.11 CTB: the entity's bank accounts. The accounts opened in the month
// (10), the balances per source and balance kind (20) with the month's
// movements by kind (21) and their revenue (22), the collecting agents'
// accounts (30, 31), the accounts changed or linked to an agreement (40) and
// those closed or reopened (50). Records 10 to 22 are gathered first, equal
// keys merged, and written afterwards.
// The lines of every record and the blocks the layout years do alike are
// ContasBancarias'; this year's own: the check digit after the first "-",
// January's single "93" movement, the collecting agents of reported
// accounts only (as 2024's), and the listing's column order.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"

namespace CTB_2026_ {

// The rules of the layout years' balances and movements, as they stand.
ContasBancarias::TRegras regras() { return ContasBancarias::TRegras(); }

// The check digit of a number kept as one text: all after its first "-".
QString depoisDoTraco(const QString& t)
{
    const qsizetype i = t.indexOf(QLatin1Char('-'));
    return i < 0 ? QString() : t.mid(i + 1);
}

// The accounts opened and the collecting agents: the check digit after the
// first "-", the agents' bank accounts alone.
ContasBancarias::TRegrasContas contas()
{
    ContasBancarias::TRegrasContas r;
    r.digito = &depoisDoTraco;
    r.agentesBancarios = true;
    return r;
}

std::vector<TRegraLida> Regras()
{
    return ContasBancarias::Regras_CTB(regras(), ContasBancarias::TCamposSaldo(), contas());
}

} // namespace CTB_2026_

void TdmGERA2026::GeraAM_CTB()
{
    using namespace ContasBancarias;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const Periodo p = Periodo_Do_Mes(*this);

    Verificar_Movimento_Caixa();
    Verificar_Transferencia_Fontes();

    // ---- record 10: the accounts opened in the month
    const TRegrasContas contas = CTB_2026_::contas();
    const std::vector<Conta10> contas10 = Contas_Abertas(*this, p, contas);

    // ---- record 20: the balances per source and kind
    const TRegras regras = CTB_2026_::regras();
    Saldos saldos = Saldos_Do_Mes(*this, p, regras);

    // ---- January: the pension-fund balances open the year as movements "93"
    Movimentos movimentos;
    int numeroMovimento = 0;
    if (mesAtu == QLatin1String("01")) {
        std::vector<std::pair<QStringList, Saldo>> quatro;
        for (const auto& [chave, s] : saldos)
            if (chave[sCec] == QLatin1String("4"))
                quatro.emplace_back(chave, s);
        for (const auto& [chave, s] : quatro) {
            const auto dois = saldos.find({chave[sConta], chave[sFonte], QStringLiteral("2")});
            if (dois != saldos.end())
                dois->second.inicial += s.inicial;
            const bool saida = s.inicial >= Decimal();
            Movimento& m = movimentos[{chave[sConta], chave[sFonte], saida ? QStringLiteral("2") : QStringLiteral("1"),
                                       QStringLiteral("93"), QStringLiteral("2"), QString(), QString(),
                                       QStringLiteral("4"), QString()}];
            if (m.codReduzido.isEmpty())
                m.codReduzido = QString::number(++numeroMovimento);
            m.valor += s.inicial.abs();
        }
    }

    Verificar_Data_Abertura_Conta(QString::number(CodEntidade), p.inicioSaldo, p.fimMes);

    // ---- records 21 and 22: the month's cash book by kind of movement
    Receitas receitas;
    Movimentos_Do_Mes(*this, p, movimentos, receitas, numeroMovimento, regras);

    // ---- writing records 10 to 22
    Gravar_Contas_E_Saldos(*this, contas10, saldos, movimentos, receitas);

    // ---- records 30 and 31: the collecting agents' accounts, of the
    // accounts reported
    Gravar_Agentes(*this, p, contas);

    // ---- records 40 and 50, December's listing for the bank statements
    Concluir_Arquivo(*this, p, [this](TClientDataSet& c, const QString& a) { Rel_ContaBancaria(c, a); });
}

void TdmGERA2026::Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo)
{
    ContasBancarias::Relatorio_Extratos(contas, arquivo,
                                        {"BANCO", "AGENCIA", "CONTAC", "CONTA", "CODIGO_TCE", "NOME", "ARQUIVO"});
}
