#pragma once
// The values of the records of the price-registration adhesions file, as
// every year that sends it fills them.
#include <QString>

namespace ItensLicitacao {

struct TValoresAdesao {
    QString registro{}, tipoCadastro{}, fixo{}, orgao{}, unidade{}, nroProcesso{}, exercicio{};
    // Record 10.
    QString abertura{}, orgaoGerenciador{}, exercicioLicitacao{}, processoLicitatorio{}, modalidade{}, nroEdital{},
        exercicioEdital{}, dataAta{}, dataValidade{}, natureza{}, dataPublicacao{}, objeto{}, cpf{}, desconto{},
        porLote{};
    // The managing body's process number up to its first "/", even when
    // that leaves nothing.
    QString processoAteBarra{};
    // Records 11 to 20.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, preco{}, quantidade{}, quantidadeAderida{},
        percentual{}, tipoDocumento{}, documento{};
};

} // namespace ItensLicitacao
