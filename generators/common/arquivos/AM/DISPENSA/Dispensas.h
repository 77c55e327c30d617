#pragma once
// What the waiver files of the years that write their own take alike: the
// process's first publication, its texts as the court reads them, the
// legal basis the court refuses and a supplier's three certificates.
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

namespace Dispensas {

// The values of a waiver file's records, whose field tables each year
// gives (`lei`, the procurement law, for the years that send it).
struct TValoresDispensa {
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, exercicio{}, nroProcesso{}, tipoProcesso{};
    // Record 10.
    QString dataAbertura{}, naturezaObjeto{}, objeto{}, justificativa{}, razao{}, dataPublicacao{}, veiculo{},
        porLote{};
    // Records 11 to 15.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, tipoResponsavel{}, cpf{}, preco{}, quantidade{};
    // Record 16.
    QString codigoSicom{}, codUnidade{}, funcao{}, subFuncao{}, programa{}, acao{}, subAcao{}, natureza{}, fonte{},
        valorRecurso{};
    // Records 17 and 20: the supplier and the certificates of types 01
    // (INSS), 02 (FGTS) and 03 (labour debts).
    QString tipoDocumento{}, documento{}, inscricaoEstadual{}, uf{}, dataCredenciamento{}, valorItem{};
    QString nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{}, validadeFgts{}, nroCndt{},
        emissaoCndt{}, validadeCndt{};
};

// The process's first publication by its number (:PK_CADLIC): DTPUBLICACAO
// and its vehicle's name VEICULOPUBLICACAO.
QString SQL_Publicacao();
// SQL over CADLIC CL: the waivers and unenforceabilities of :EMPRESA of the
// month (ratified in it, sent or rectified in the period), but a waiver for
// the execution of works.
QString SQL_Do_Mes();
// The item details' allocations and balances of every process, as Z.
extern const char* const kSaldos;
// The allocations with a balance of every process under `condicao` (SQL
// over CADLIC CL), grouped on the court's classification (CODUNIDADE,
// CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA, IDACAO, IDSUBACAO, NATUREZADESPESA,
// CODFONTERECURSOS), each row with its process's PK_CADLIC first, a
// process's rows together in that order. The allocation's unit is the
// TABUNIDADE row of its CODLO or, as the later layouts read it, of its
// FK_TABUNIDADE: the two need not be one row.
enum class TUnidadeDaFicha { PeloCodigo, PelaChave };
QString SQL_Fichas_Dos_Processos(const TModuloGerador& dm, const QString& condicao, TUnidadeDaFicha unidade);
// The item details without an allocation of every process under `condicao`:
// PK_CADLIC, PROCLIC and ITEM, a process's rows together by item.
QString SQL_Sem_Ficha_Dos_Processos(const QString& condicao);
// The rows of `sql` (a query with PK_CADLIC over the month's processes),
// read in `cds` once for them all, by the process.
CamposCds::TLinhasPorChave Lidas_No_Mes(TModuloGerador& dm, const QString& sql, TClientDataSet& cds);
// Tabs and line breaks as blanks, typographic quotes and the en dash plain.
QString Texto_Limpo(const QString& texto);
// Article 24, item I or II, however cased and surrounded by blanks.
bool Artigo_24(const QString& artigo);
// The supplier's certificates of types 01 (INSS), 02 (FGTS) and 03 (labour
// debts), the first of each: number, issue and validity dates, nine texts
// (empty for a type it has none of); read in CdsAux3.
QStringList Certidoes(TModuloGerador& dm, const QString& pkDesfor);
// The warnings of a company supplier's certificates (the nine texts of
// Certidoes) that are blank, its document as stored.
void Avisar_Certidoes(TModuloGerador& dm, const QStringList& certidoes, const QString& documento);
// The checks of a process's head the waiver files word alike: its
// justification, its reason for the supplier, its publication's date and
// vehicle, the legal basis the court refuses; `processo` the suite's number.
void Conferir_Processo(TModuloGerador& dm, const QString& processo, const QString& justificativa,
                       const QString& razao, bool publicada, const QString& veiculo, const QString& artigo);

} // namespace Dispensas
