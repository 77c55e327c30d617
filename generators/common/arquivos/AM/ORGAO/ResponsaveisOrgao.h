#pragma once
// What the monthly ORGAO file reads alike in every year: the entity with its
// accounting advisory (record 10) and its responsible persons in force in the
// month (records 11), with the checks the years share. Each year's writer
// lays out its own lines from these.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QString>
#include <functional>
#include <span>

namespace ResponsaveisOrgao {

// The entity's row (CdsAux's current row) with the software's supplier and
// version. The advisory's document type and number stay empty unless the
// entity declares an advisory ("1").
struct TEntidade {
    // The court's code of the body and its type.
    QString codigoSicom, tipoOrgao;
    QString empresa, nome, cnpj, assessoria, tpDocAssessoria, nroDocAssessoria;
    // The advisory's name when it is a foreign one, for the layouts that carry it.
    QString nomeAssessoriaEstrangeiro;
    // The advisory's supplier code; empty without an advisory supplier.
    QString codifAssessoria;
    QString cnpjSoftware, versao;
};

// The entity's row (CdsAux's current row) as it is, unchecked; where its
// data is fixed; the check of its advisory flag, which every year makes.
TEntidade Entidade_Do_Registro(TModuloGerador& dm, const QString& cnpjSoftware, const QString& versao);
QString Resolver_Entidade(const TEntidade& e);
void Verificar_Assessoria(TModuloGerador& dm, const TEntidade& e);

// A responsible person in force in the month (CdsAux2's current row), its
// term cut to the month.
struct TResponsavel {
    // The court's code of its type and the caption the messages name it by.
    QString codigo, legenda;
    bool contador = false;
    // Ordenador, tesoureiro and resp. orçamento: the position is written.
    bool comCargo = false;
    QString cpfGravado, cpf, crc, ufCrc, cargo, email, fone;
    // The identity card's digits among its first 10 characters and the
    // first 10 characters of its issuer, for the layouts that carry them.
    QString rg, orgaoExp;
    QDate inicio, fim;
    // Where its data is fixed, naming the entity.
    QString resolver;
};

// A type of responsible person: its TIPO_RELAT, the court's code and the
// caption the messages name it by (UTF-8 texts).
struct TTipoResponsavel {
    const char* tipo;
    const char* codigo;
    const char* legenda;
};

// The six types the court knows, from the gestor to the budget's officer.
std::span<const TTipoResponsavel> Tipos_Responsaveis();

// For the entity's row (one): its advisory checked, `registro10`; then
// `registro11` for each responsible person of `tipos` in force in the
// month; then the errors for no person at all or, when there are some, for
// each of the contador, the controle interno and the gestor not among them.
// The writer opens and closes the file.
void Gravar(TModuloGerador& dm, const std::function<void(const TEntidade&)>& registro10,
            const std::function<void(const TResponsavel&)>& registro11,
            std::span<const TTipoResponsavel> tipos = Tipos_Responsaveis());

// The condition on a term's end (over r, the bound :MES and :ANO) the
// layouts share: ended in the month or later; a term without an end is
// never in force.
QString SQL_Fim_No_Mes_Ou_Depois();

// What Gravar does after record 10, for a year that reads its entity itself:
// `registro11` for each responsible person of `tipos` of entity `e` whose
// term began by the month and whose end meets `fim` (a year's own text over
// r); then the errors for no person at all or for a type missing.
void Gravar_Responsaveis(TModuloGerador& dm, const TEntidade& e,
                         const std::function<void(const TResponsavel&)>& registro11,
                         std::span<const TTipoResponsavel> tipos, const QString& fim);

// Gravar_Responsaveis in its steps: `registro11` for each person, saying
// whether there was none and which of the three required types occurred;
// the errors for each required type missing; the error for no person at all
// in the wording of the newer layouts; where the messages send the user.
struct TPresentes {
    bool nenhum = true, contador = false, controle = false, gestor = false;
};
TPresentes Percorrer_Responsaveis(TModuloGerador& dm, const TEntidade& e,
                                  const std::function<void(const TResponsavel&)>& registro11,
                                  std::span<const TTipoResponsavel> tipos, const QString& fim);
void Gravar_Tipos_Faltantes(TModuloGerador& dm, const TEntidade& e, const TPresentes& p);
void Gravar_Sem_Responsavel_No_Mes(TModuloGerador& dm, const TEntidade& e);
QString Resolver_Responsaveis();

// The checks of a person's CRC and its state (contador), its position,
// `identidade` its identity card and issuer, and its CPF; of its e-mail and
// of its CPF in the supplier register.
void Verificar_Documentos(TModuloGerador& dm, const TResponsavel& r, bool identidade = false);
void Verificar_Email_Cadastro(TModuloGerador& dm, const TResponsavel& r);
// Its e-mail's check alone, for the years that check more before it, and
// its registration alone: `sql`, a query of the year's own text, finds the
// supplier by the bound `cpf` (:CPF); no row is logged.
void Verificar_Email(TModuloGerador& dm, const TResponsavel& r);
void Verificar_Cadastro(TModuloGerador& dm, const TResponsavel& r, const QString& sql, const QString& cpf);
// The values of record 11's fields that are not a member as it is, for the
// years' tables.
namespace Valores {
// The CRC, its first 11 characters, and its state only for the contador.
QString crc(const TResponsavel& r);
QString ufCrc(const TResponsavel& r);
// Only for the types that have a position written.
QString cargo(const TResponsavel& r);
// The term cut to the month, as DDMMYYYY.
QString dataInicio(const TResponsavel& r);
QString dataFim(const TResponsavel& r);
QString email(const TResponsavel& r);
// Zeros on the left up to 11 digits.
QString telefone(const TResponsavel& r);
} // namespace Valores

// Record 10 of the layouts without the foreign advisory's name, and record
// 11 of those that carry the identity card and its issuer after the type.
const TTabelaCampos<TEntidade>& Registro10();
const TTabelaCampos<TResponsavel>& Registro11_Com_Identidade();
// The same record without the telephone, as the older layouts have it.
const TTabelaCampos<TResponsavel>& Registro11_Sem_Telefone();

} // namespace ResponsaveisOrgao
