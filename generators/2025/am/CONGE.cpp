// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2026: no instrument type; record 10 opens with the agreement's code;
// record 31 drops the check digit of an account without digits; record 40
// also checks the rendering's date and result, and the dates the result and
// the extension require before the analyst.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2025_ {

// This year's layout has no instrument type: record 10 opens with the
// agreement's code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ConveniosConcedidos::Descrever(ConveniosConcedidos::Tabelas_Com_Codigo());
}

using namespace ConveniosConcedidos;

void registro10(TModuloGerador& dm, TClientDataSet& cds) { Registro10(dm, cds, Tabelas_Com_Codigo()); }

void registro20(TModuloGerador& dm, TClientDataSet& cds) { Registro20(dm, cds, Tabelas_Com_Codigo()); }

void registro30(TModuloGerador& dm, TClientDataSet& cds, const QString& seq)
{
    Registro30(dm, cds, seq, Tabelas_Com_Codigo());
}

void registro31(TModuloGerador& dm, TClientDataSet& cds, const QString& seq) { Registro31(dm, cds, seq, {}); }

// The checks in the order of the record's fields: the dates the result and
// the extension require before the analyst.
void registro40(TModuloGerador& dm, TClientDataSet& cds, bool anterior)
{
    const TPrestacao p = Prestacao(cds, anterior);
    Verificar_Parcela_Prestacao(dm, p);
    Verificar_Data_Prestacao(dm, cds, p);
    Verificar_Prazos_Prestacao(dm, p);
    Verificar_Analista_Prestacao(dm, p);
    Gravar_Linha(Tabelas_Com_Codigo().registro40, {.dm = dm, .cds = cds, .entidade = dm.CodigoSicom, .prestacao = p});
}

void registro50(TModuloGerador& dm, TClientDataSet& cds) { Registro50(dm, cds, Tabelas_Com_Codigo()); }

const ConveniosConcedidos::TRegistrosAno<TModuloGerador> kRegistros{.tipoInstrumento = false,
                                                                    .registro10 = registro10,
                                                                    .registro20 = registro20,
                                                                    .registro30 = registro30,
                                                                    .registro31 = registro31,
                                                                    .registro40 = registro40,
                                                                    .registro50 = registro50};

std::vector<TRegraLida> Regras() { return ConveniosConcedidos::Regras(kRegistros); }

} // namespace CONGE_2025_

void TdmGERA2025::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar<TModuloGerador>(*this, CONGE_2025_::kRegistros);
    Fechar_Arquivo();
}
