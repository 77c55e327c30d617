// 5.46 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50); the sponsor, the beneficiary and the account holder go to the
// persons file.
// Unlike 2024: no pre-check of the amendments' terms, and record 31 is the
// beneficiary's default account, not the account each cheque was paid into.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2023_ {

// No instrument type: record 10 opens with the agreement's code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ConveniosConcedidos::Descrever(ConveniosConcedidos::Tabelas_Com_Codigo());
}

using namespace ConveniosConcedidos;

// Record 31 checks the bank, the agency and the account's digit under their
// own captions.
const TRegras kRegras{.contaDoFornecedor = false};

void registro10(TdmGera2023& dm, TClientDataSet& cds) { Registro10_Com_Pessoas(dm, cds, Tabelas_Com_Codigo()); }

void registro20(TdmGera2023& dm, TClientDataSet& cds) { Registro20(dm, cds, Tabelas_Com_Codigo()); }

void registro30(TdmGera2023& dm, TClientDataSet& cds, const QString& seq)
{
    Registro30(dm, cds, seq, Tabelas_Com_Codigo());
}

void registro31(TdmGera2023& dm, TClientDataSet& cds, const QString& seq)
{
    Registro31_Com_Titular(dm, cds, seq, kRegras);
}

void registro40(TdmGera2023& dm, TClientDataSet& cds, bool anterior)
{
    Registro40(dm, cds, anterior, Tabelas_Com_Codigo());
}

void registro50(TdmGera2023& dm, TClientDataSet& cds) { Registro50(dm, cds, Tabelas_Com_Codigo()); }

} // namespace CONGE_2023_

void TdmGera2023::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    using namespace CONGE_2023_;
    ConveniosConcedidos::Gravar_Do_Mes(*this, {.tipoInstrumento = false,
                                               .registro10 = registro10,
                                               .registro20 = registro20,
                                               .registro30 = registro30,
                                               .registro31 = registro31,
                                               .registro40 = registro40,
                                               .registro50 = registro50});
    Fechar_Arquivo();
}
