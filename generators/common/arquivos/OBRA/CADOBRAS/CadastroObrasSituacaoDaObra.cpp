// CADOBRAS: the inspectors who began on a works in the month (record 10),
// the works' situations (20, with 21 for a stoppage) and measurements (30),
// each measurement's photo saved beside the package from its own blob.
// Unlike the layouts of a history of situations: the situation is the
// works' own (its status, date, publication, reason and justification); it
// has no description, and a stoppage of reason 99 sends the works'
// justification (its first 150 characters).
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObrasSituacaoDaObra.h"

#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_SituacaoDaObra_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const CadastroObras::TAno& ano()
{
    static const CadastroObras::TAno a{
        .registro10 = CadastroObras::Registro10_Sem_Tipo_Pessoa(),
        .conselhoAntesDoTipo = false,
        .verificaJustificativa = true,
        .justificativaPropria = true,
    };
    return a;
}

// The entity's works whose situation is dated in the month (parameters
// those of CadastroObras::Valores), under the shared records' column names.
QString Sql_Situacoes()
{
    // An empty court code of the works is no code: a works sent without one is
    // a record the court rejects, and number + year name the same works.
    return QStringLiteral("SELECT C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                          "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA, "
                          "SUBSTRING(C.SITUACAO FROM 1 FOR 1) AS TIPO_SITUACAO, C.DTSITU AS DT_SITUACAO, "
                          "C.PUB_VEICULO AS VEIC_PUBLICACAO, C.PUB_DATA AS DT_PUBLICACAO, "
                          "CAST(NULL AS VARCHAR(500)) AS DESC_SITUACAO, C.MOTIVO_TCE AS MOTIVO, "
                          "SUBSTRING(C.JUSTIFICATIVA FROM 1 FOR 150) AS JUSTIFICATIVA "
                          "FROM CADOBRA C "
                          "WHERE C.EMPRESA = :EMPRESA AND C.DTSITU BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral(" ORDER BY COD_OBRA, C.SEQUENCIAL");
}

} // namespace CADOBRAS_SituacaoDaObra_

void Escritores::GeraOBRA_CADOBRAS_Situacao_Da_Obra(TModuloGerador& dm)
{
    CadastroObras::PorSequencial::GeraOBRA_CADOBRAS(
        dm, CADOBRAS_SituacaoDaObra_::ano(),
        [&dm](const QString& codObra, const QString& tipo, const QString& seq, const QString& extensao,
              const TField& foto) {
            CadastroObras::Salvar_Foto_Medicao(dm, dm.CodigoSicom, codObra, tipo, seq, extensao, foto);
        },
        CADOBRAS_SituacaoDaObra_::Sql_Situacoes());
}

std::vector<TTabelaRegistro> Escritores::Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra()
{
    return CadastroObras::Descrever(CADOBRAS_SituacaoDaObra_::ano());
}

std::vector<TRegraLida> Escritores::Regras_OBRA_CADOBRAS_Situacao_Da_Obra()
{
    return CadastroObras::Regras(CADOBRAS_SituacaoDaObra_::ano());
}
