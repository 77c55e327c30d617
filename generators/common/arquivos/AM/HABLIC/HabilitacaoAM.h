#pragma once
// The qualification file's parts that the monthly package's layouts with
// process numbers in 12 characters write alike, whichever bidders each year
// selects and however it checks them: the tables of records 10, 11 and 20,
// the certificates' columns, a company's object, registration and CVM pair
// with their checks, the certificates' warnings and the empty
// credentialing.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace HabilitacaoAM {

struct TValores {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{}, tipoDocumento{}, documento{};
    // Record 10: a company's object and registrations, then of any bidder
    // the state registration, certificates and the qualification.
    QString objetoSocial{}, orgaoRegistro{}, dataRegistro{}, nroRegistro{}, dataRegistroCVM{}, nroRegistroCVM{};
    QString inscricaoEstadual{}, uf{}, nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{},
        validadeFgts{}, nroCndt{}, emissaoCndt{}, validadeCndt{}, dataHabilitacao{}, presenca{}, renuncia{};
    // Record 11: a partner of the company.
    QString tipoDocumentoSocio{}, documentoSocio{}, participacao{};
    // Record 20: the credentialing.
    QString dataCredenciamento{}, lote{}, codItem{};
};
using TTabela = TTabelaCampos<TValores>;

// A log row of the running file.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver,
          bool aviso = false);

// The records' tables and their descriptions.
const TTabela& k10();
const TTabela& k11();
const TTabela& k20();
std::vector<TTabelaRegistro> Tabelas();

// The select list's columns of the supplier DF's CVM registration and its
// first certificates of each kind, each followed by ", ".
QString Sql_Certidoes();

// CdsAux's bidder: its code and document as stored, and its fields.
struct THabilitado {
    QString codif{}, nroDocumento{};
    TValores v{};
    bool empresa() const { return v.tipoDocumento == QLatin1String("2"); }
};

// The bidder of `cds`'s row under the body and unit `r`: its code, document
// and the first fields of record 10.
THabilitado Habilitado(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);
// A company's partners (:PK_DESFOR), each with its own supplier row, their
// document kind and number by the year's SQL over DESFOR DF.
QString Sql_Socios(const char* tipoDocumento, const char* documento);
// Record 11 of `socio`'s partner of the company `h`, counted.
void Gravar_Socio(TModuloGerador& dm, const THabilitado& h, TClientDataSet& socio);
// A company's activities as its object (else its observations), its
// partners' registrations compared (:PK_DESFOR of CdsAux), and the checks of
// its object, registration and CVM pair.
void Empresa(TModuloGerador& dm, THabilitado& h);
// A CVM registration with its date or its number missing.
void Verificar_CVM(TModuloGerador& dm, const THabilitado& h, const QString& dataCVM, const QString& nroCVM);
// The state registration, certificates and qualification of `cds`'s row.
void Ler_Certidoes(TClientDataSet& cds, TValores& v);
// Each certificate field left blank is warned of.
void Verificar_Certidoes(TModuloGerador& dm, const THabilitado& h);
// The credentialing, every value empty: each one the court needs logged;
// counted.
void Registro20(TModuloGerador& dm);

} // namespace HabilitacaoAM
