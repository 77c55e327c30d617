#pragma once
// The values of the qualification file's records, which every year that
// sends the file takes alike from its rows; each year lists the records'
// fields in its own tables and works out its suppliers itself.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace HabilitacaoLicitacao {

struct TValores {
    QString registro{}, tipoCadastro{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, processo{};
    // The supplier as the year worked it out (the social object only for a
    // company).
    QString tipoDocumento{}, documento{}, nomeEstrangeiro{}, objetoSocial{}, orgaoRegistro{}, dataRegistro{},
        nroRegistro{}, dataRegistroCVM{}, nroRegistroCVM{}, presenca{}, renuncia{};
    // Record 10 from the row: state registration, certificates (INSS, FGTS,
    // labour debts) and the qualification's date.
    QString inscricaoEstadual{}, uf{}, nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{},
        validadeFgts{}, nroCndt{}, emissaoCndt{}, validadeCndt{}, dataHabilitacao{};
    // Record 11: a partner of the company.
    QString tipoDocumentoSocio{}, documentoSocio{}, nomeEstrangeiroSocio{}, participacao{};
};
using TTabela = TTabelaCampos<TValores>;

// The supplier's fields of a later year's worked-out supplier.
TValores Fornecedor(const TModuloGerador::THabilitacao& h);
// Record 10 of CdsAux's row (EXERCICIOLICITACAO, NROPROCESSOLICITATORIO, the
// state registration, certificate and DTHABILITACAO columns) for the
// supplier `fornecedor`.
TValores Valores10(TClientDataSet& cds, TValores fornecedor);
// Record 11 of the partner row of `socio` (TIPODOCUMENTOSOCIO,
// NRODOCUMENTOSOCIO, TIPOPARTICIPACAO and, where the year selects it,
// NOMEESTRANGEIROSOCIO) of the supplier of CdsAux's row.
TValores Valores11(TClientDataSet& cds, TClientDataSet& socio, TValores fornecedor);
// A company supplier of CdsAux's row as the monthly layouts work it out:
// its code and document as stored, whether it won an item of the process,
// and what its checks read and fill.
struct TEmpresa {
    QString codif{}, nroDocumento{};
    bool vencedor = false;
    QString objetoSocial{}, dataRegistro{}, nroRegistro{}, dataRegistroCVM{}, nroRegistroCVM{};
};
// Whether the supplier of CdsAux's row (CODIF) won an item of its process
// (NUMLIC) at the first award, asked on CdsAux1.
bool Vencedor(TModuloGerador& dm);
// The company's activities (of CdsAux's PK_DESFOR) as its social object, its
// partners' registrations compared, logged when they differ; for a winner
// the checks of the social object (then the observations, OBSERVACOES, fill
// it), of the registration and of the CVM pair.
void Ler_Empresa(TModuloGerador& dm, TEmpresa& e);
// The checks of a winning company's partner, the row of `socio`
// (TIPOPARTICIPACAO, NRODOCUMENTOSOCIO, CODIF, TIPODOCUMENTOSOCIO), one of
// `socios`.
void Verificar_Socio(TModuloGerador& dm, const TEmpresa& e, TClientDataSet& socio, int socios);
// The reserved record 20 in the year's table: every field after the type
// empty, each of its six values logged, counted.
void Gravar_Reservado(TModuloGerador& dm, const TTabela& tabela);

} // namespace HabilitacaoLicitacao
