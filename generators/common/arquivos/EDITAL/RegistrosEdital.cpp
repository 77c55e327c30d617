/*
 * Gives item records their shared SQL columns and opens their submission file. The SQL pieces rely
 * on the aliases DF, CL and CPL in the query that takes them in.
 */
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <algorithm>

namespace RegistrosEdital {

using CamposCds::campo;

const char* const kTipoDocumento = "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
// The supplier code is cast to text so that each branch yields a string.
const char* const kDocumento = "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF "
                               "WHEN DF.CODTIP = '03' THEN DF.ESTRANGEIRO_DOC "
                               "ELSE CAST(DF.CODIF AS VARCHAR(20)) END";
const char* const kNomeEstrangeiro = "CASE WHEN DF.CODTIP = '03' THEN DF.NOME END";
// Takes characters 5 to 8: '00010002' gives '0002'. Other processes give null.
const char* const kLote = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) END";
const char* const kGlobal = "CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1'";
const char* const kModalidade = " JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                                "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

// On false the caller must write nothing, as the file is either unopened or already closed.
bool Abrir_Arquivo_Remessa(TModuloGerador& dm, const QString& arquivo)
{
    if (!dm.Abrir_Arquivo())
        return false;
    if (!dm.Controle_Tem_Registros(dm.Numero_Remessa(), dm.CodEntidade, arquivo, dm.FAmbienteEdital)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return false;
    }
    // These run only once the submission is known to have records.
    dm.Verificar_Ano_Modalidade();
    dm.Verificar_Processo_Licitatorio();
    dm.Verificar_Solicitacao();
    dm.Verificar_Codigo_Produto();
    return true;
}

} // namespace RegistrosEdital
