#pragma once
// The contracts file of the layouts without readjustment (record 10 of 30
// fields, items without lot, record 20 of 15 fields, no readjustment in
// records 30 and 40): the shared walk, record 10 in the year's fields. The
// module is also the package's lists of persons and items.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <vector>

namespace Contratos {
struct TContrato;
} // namespace Contratos

namespace Escritores {

// Record 10's values, each as its field takes it.
struct TContrato10SemReajuste {
    QString tipoCadastro, chave, codigoSicom, codunidade, numeroContrato, anoContrato, dtassi, origem, unidResp,
        nroProcesso, anoProcesso, tipoProcesso, natureza, objeto, tipoInstrumento, vigeni, vigenf, valor,
        fornecimento, pagamento, unidPrazo, prazo, multaRescisoria, multaInadimplemento, garantia, cpfSignatario,
        dtpubl, veiculo;
};

// Record 10 as the layouts list it, the process number 16 characters wide;
// a year of another width takes it with its own.
const TTabelaCampos<TContrato10SemReajuste>& Campos10_CONTRATOS_Sem_Reajuste();
// The same with the process number 12 characters wide.
const TTabelaCampos<TContrato10SemReajuste>& Campos10_CONTRATOS_Processo_12();

void GeraAM_CONTRATOS_Sem_Reajuste(TModuloGerador& dm, const TTabelaCampos<TContrato10SemReajuste>& registro10);

// What a year of these layouts writes its own way, each the walk's own
// where it is not given: contDecLicitacao of CdsAux's current row; record 13
// of CdsAux3's current row; the column `coluna` (as `nome`) of an
// amendment's publication, and the order of the amendments (columns of their
// source: 2 the contract, 4 its unit, 5 its signature, 10 the term).
struct TProprioSemReajuste {
    QString (*origem)(TClientDataSet& cds) = nullptr;
    void (*registro13)(TModuloGerador& dm, const Contratos::TContrato& c) = nullptr;
    QString (*publicacaoAditamento)(const char* coluna, const char* nome) = nullptr;
    const char* ordemAditamentos = nullptr;
};
void GeraAM_CONTRATOS_Sem_Reajuste(TModuloGerador& dm, const TTabelaCampos<TContrato10SemReajuste>& registro10,
                                   const TProprioSemReajuste& proprio);
// The records written from tables, record 10 the year's.
std::vector<TTabelaRegistro> Tabelas_CONTRATOS_Sem_Reajuste(const TTabelaCampos<TContrato10SemReajuste>& registro10);

} // namespace Escritores
