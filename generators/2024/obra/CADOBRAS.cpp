// 5.05 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photo saved beside the package from its own blob.
// Unlike 2025: the works by their sequence number and the inspectors by
// their code, no contract joined, the works code always NUMEROTCE else the
// number and the year; the dates of the activity, the situation, the
// stoppage and the measurement are not checked, and a measurement without
// kind keeps the kind's description.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_2024_ {

namespace Campos10 = CadastroObras::Campos10;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const CadastroObras::TAno& ano()
{
    static const CadastroObras::TAno a{
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = Campos10::orgao},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = Campos10::obra},
                {.nome = "tipoResponsavel", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoResponsavel},
                {.nome = "tipoPessoa", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoPessoa},
                {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos10::cpf},
                {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoRegistro},
                {.nome = "dscTipoRegistro", .tipo = u"ST", .tamanho = 40, .valor = Campos10::conselho},
                {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = Campos10::registro},
                {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = Campos10::art},
                {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = Campos10::inicio},
                {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = Campos10::vinculo},
            },
        .semPrefixoDobrado = false,
        .conselhoAntesDoTipo = true,
        .verificaJustificativa = true,
        .verificaDatas = false,
        .descricaoTipoSemTipo = true,
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

// The works columns of the works code, and the code itself to order by.
const char* const kObra = "C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                          "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA";

QString Sql_Fiscais()
{
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kObra)
           + QStringLiteral(", A.TIPOTCE, A.ART, A.DTINI, A.TIPOVINCULO_TCE, B.CODIGO, B.CPF, B.TIPO_REGISTRO, "
                            "B.CREA, B.CAU "
                            "FROM CADOBRAFISCAL A "
                            "JOIN CADFISCAL B ON B.CODIGO = A.NUMFISCAL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("B"))
           + QStringLiteral("JOIN CADOBRA C ON C.SEQUENCIAL = A.NUMOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND A.DTINI BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"A"}) + QStringLiteral(" ORDER BY COD_OBRA, A.DTINI, B.CODIGO");
}

QString Sql_Situacoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(kObra)
           + QStringLiteral(", CS.PK_CADOBRA_SITUACAO, CS.TIPO_SITUACAO, CS.DT_SITUACAO, CS.VEIC_PUBLICACAO, "
                            "CS.DT_PUBLICACAO, CS.DESC_SITUACAO, CS.MOTIVO "
                            "FROM CADOBRA_SITUACAO CS "
                            "JOIN CADOBRA C ON C.PK_CADOBRA = CS.FK_CADOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND CS.DT_SITUACAO BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"CS"})
           + QStringLiteral(" ORDER BY COD_OBRA, CS.DT_SITUACAO, CS.PK_CADOBRA_SITUACAO");
}

// The photo comes with its measurement, one query for all.
QString Sql_Medicoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(kObra)
           + QStringLiteral(", B.PK_CADOBRAMEDICAO, B.MEDICAO AS MEDICAO_KWIM, B.TIPOMED, B.DESCR_TIPOMED, "
                            "B.SEQMEDOBRA, B.OBS, B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.TPARQDIGITAL, B.ARQDIGITAL "
                            "FROM CADOBRA C "
                            "JOIN CADOBRAMEDICAO B ON B.NUMOBRA = C.SEQUENCIAL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("B"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND B.DTMED BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"C"})
           + QStringLiteral(" ORDER BY COD_OBRA, B.SEQMEDOBRA, B.PK_CADOBRAMEDICAO");
}

void registro30(TdmGERA2024& dm, const QString& codObra)
{
    CadastroObras::Gravar_Medicao_Com_Foto(
        dm, codObra, ano(), [&](const QString& tipo, const QString& seq, const QString& extensao, const TField& foto) {
            dm.GeraOBRA_CADOBRAS_FotoMedicao(dm.CodigoSicom, codObra, tipo, seq, extensao, foto);
        });
}

} // namespace CADOBRAS_2024_

void TdmGERA2024::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_2024_;
    if (!CadastroObras::Gravar_Fiscais_E_Situacoes(*this, ano(), Sql_Fiscais(), Sql_Situacoes()))
        return;
    CadastroObras::Gravar_Medicoes(*this, Sql_Medicoes(), ano(),
                                   [this](const QString& codObra) { registro30(*this, codObra); });
    Fechar_Arquivo();
}

void TdmGERA2024::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QString& seqMedicao,
                                                const QString& extensao, const TField& foto)
{
    CadastroObras::Salvar_Foto_Medicao(*this, codigoSicom, codObra, tipoMedicao, seqMedicao, extensao, foto);
}
