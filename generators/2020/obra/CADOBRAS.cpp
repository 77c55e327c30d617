// 4.05 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations dated in the month (20, with 21 for a
// stoppage) and the measurements (30), each measurement's photo saved
// beside the package.
// Unlike 2021: record 10 has no council description (nor its check);
// record 20's publication vehicle and date are checked; record 21 ends with
// the date the works resumed.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"
#include "generators/common/modulo/CamposCds.h"

namespace CADOBRAS_2020_ {

using CamposCds::campo;
namespace C = CadastroObras::Campos10;

// The year's layout, handed to the shared works code wherever it needs to know how this exercise
// differs. Only record 10 is spelled out here; whatever else the type holds keeps its default.
// Tables, rules, works codes and measurements all take this same object, so a change here reaches
// them together.
const CadastroObras::TAno& ano()
{
    // Built on the first call and kept for the whole run, which is what lets the function return a
    // reference.
    static const CadastroObras::TAno a{
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = C::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = C::orgao},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = C::obra},
                {.nome = "tipoResponsavel", .tipo = u"ST", .tamanho = 1, .valor = C::tipoResponsavel},
                {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = C::cpf},
                {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = C::tipoRegistro},
                {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = C::registro},
                {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = C::art},
                {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = C::inicio},
                {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = C::vinculo},
            },
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

std::vector<TRegraLida> Regras() { return CadastroObras::Regras(ano()); }

// The three paths tell the user where to fill in what is missing: the works' own data, the
// inspector's link to a works, and the inspector's personal registration. Choose by where the
// column is kept, not by the record's number.
const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS";
const char* const kFiscais =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> FISCAIS";
const char* const kCadastroFiscais =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA";

// Both the type code and the texts passed through it as Latin-1 must stay plain ASCII; accented
// values have to arrive already as a QString.
QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// Only logs: the caller goes on and still writes its record with the field empty. The data set
// passed must have the column NUMOBRA_KWIM, so both queries need to select it.
void Erro(TModuloGerador& dm, const char* legenda, TClientDataSet& cds, const char* resolver)
{
    dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM"),
                   QString::fromUtf8(resolver), false});
}

// The works of the entity whose situation is dated in the month
// (CadastroObras::Valores), with the date the works resumed.
QString Sql_Situacoes()
{
    // An empty court code of the works is no code: a works sent without one is
    // a record the court rejects, and number + year name the same works.
    return QStringLiteral("SELECT C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                          "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA, "
                          "SUBSTRING(C.SITUACAO FROM 1 FOR 1) AS SITUACAO, C.DTSITU, C.PUB_VEICULO, C.PUB_DATA, "
                          "C.MOTIVO_TCE, SUBSTRING(C.JUSTIFICATIVA FROM 1 FOR 150) AS JUSTIFICATIVA, C.DATA_RETOMADA "
                          "FROM CADOBRA C "
                          "WHERE C.EMPRESA = :EMPRESA AND C.DTSITU BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral(" ORDER BY COD_OBRA, C.SEQUENCIAL");
}

// CdsAux's inspector after its six checks.
void Registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString tipoRegistro = campo(cds, "TIPO_REGISTRO").trimmed();
    // The council type picks the column: "1" takes CREA, "2" takes CAU, and anything else leaves
    // the number empty even when both columns are filled. An empty type is therefore logged twice,
    // once for the type and once for the number.
    const QString registro = tipoRegistro == QLatin1String("1")   ? campo(cds, "CREA")
                             : tipoRegistro == QLatin1String("2") ? campo(cds, "CAU")
                                                                  : QString();
    if (campo(cds, "TIPOTCE").trimmed().isEmpty())
        Erro(dm, "(10) TIPO DO RESPONSÁVEL", cds, kFiscais);
    // Judged by its digits alone, so a CPF holding nothing but dots and a dash counts as missing.
    if (Somente_Numeros(campo(cds, "CPF")).isEmpty())
        Erro(dm, "(10) CPF DO FISCAL", cds, kCadastroFiscais);
    if (tipoRegistro.isEmpty())
        Erro(dm, "(10) TIPO DE REGISTRO NO CONSELHO REGIONAL", cds, kCadastroFiscais);
    if (registro.trimmed().isEmpty())
        Erro(dm, "(10) NÚMERO DO REGISTRO NO CONSELHO REGIONAL", cds, kCadastroFiscais);
    if (CamposCds::digitosData(cds, "DTINI").isEmpty())
        Erro(dm, "(10) DATA INICIAL DA ATIVIDADE DO ENGENHEIRO NA OBRA", cds, kFiscais);
    if (campo(cds, "TIPOVINCULO_TCE").trimmed().isEmpty())
        Erro(dm, "(10) TIPO DO VÍNCULO DO PROFISSIONAL COM A ADMINISTRAÇÃO", cds, kFiscais);
    // The number chosen above travels with the record, since it may come from either of two
    // columns.
    dm.Gravar_Linha(Formata_Registro(ano().registro10, CadastroObras::TValoresFiscal{
                                                          dm, CadastroObras::Codigo_Obra(dm, cds, ano()), registro}),
                    true);
}

// CdsAux1's situation after its four checks, then a stoppage's record 21.
void Registros20e21(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    // Worked out once, so that records 20 and 21 of a works carry the same code.
    const QString codObra = CadastroObras::Codigo_Obra(dm, cds, ano());
    // The start common to records 20 and 21: type, body padded with zeros to three digits, and
    // works code.
    const auto inicio = [&](const char* registro) {
        return F("IN", 2, QLatin1String(registro)) + F("ST", 3, Completa_Zeros(dm.CodigoSicom, 3)) + F("ST", 20, codObra);
    };
    const QString situacao = campo(cds, "SITUACAO").trimmed();
    const QString data = CamposCds::digitosData(cds, "DTSITU");
    const QString publicacao = CamposCds::digitosData(cds, "PUB_DATA");
    if (situacao.isEmpty())
        Erro(dm, "(20) SITUAÇÃO DA EXECUÇÃO", cds, kObras);
    if (Data_Vazia(data))
        Erro(dm, "(20) DATA DA SITUAÇÃO", cds, kObras);
    if (campo(cds, "PUB_VEICULO").trimmed().isEmpty())
        Erro(dm, "(20) VEÍCULO DE PUBLICAÇÃO", cds, kObras);
    if (Data_Vazia(publicacao))
        Erro(dm, "(20) DATA DA PUBLICAÇÃO", cds, kObras);
    // Written whatever the checks found. The last field, of 500 characters, is always sent empty.
    dm.Gravar_Linha(inicio("20") + F("ST", 1, situacao) + F("ST", 8, data) + F("ST", 50, campo(cds, "PUB_VEICULO"))
                        + F("ST", 8, publicacao) + F("ST", 500, QString()),
                    true);
    // Only situations 3 and 4 go on to record 21; with "1", for example, the works ends here with
    // its record 20 alone.
    if (situacao != QLatin1String("3") && situacao != QLatin1String("4"))
        return;
    const QString motivo = campo(cds, "MOTIVO_TCE").trimmed();
    // The justification goes out only with reason 99. With reason "05" a text left in the column
    // is dropped, and its absence is not logged either.
    const QString justificativa = motivo == QLatin1String("99") ? campo(cds, "JUSTIFICATIVA") : QString();
    // Record 21 repeats the date of record 20, so a missing one is logged under both.
    if (Data_Vazia(data))
        Erro(dm, "(21) DATA DA PARALISAÇÃO", cds, kObras);
    if (motivo.isEmpty())
        Erro(dm, "(21) MOTIVO DA PARALISAÇÃO", cds, kObras);
    else if (motivo == QLatin1String("99") && justificativa.trimmed().isEmpty())
        Erro(dm, "(21) JUSTIFICATIVA DA PARALISAÇÃO", cds, kObras);
    // The date of resumption is not checked: a works still stopped has none, and the field goes
    // out empty.
    dm.Gravar_Linha(inicio("21") + F("ST", 8, data) + F("ST", 2, campo(cds, "MOTIVO_TCE"))
                        + F("ST", 150, justificativa) + F("ST", 8, CamposCds::digitosData(cds, "DATA_RETOMADA")),
                    true);
}

} // namespace CADOBRAS_2020_

void TdmGera2020::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_2020_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // One set of parameters serves both queries, so inspectors and situations cover the same
    // entity and month.
    const TValores valores = CadastroObras::Valores(*this);
    Abrir_Consulta(CadastroObras::PorSequencial::Sql_Fiscais(), CdsAux, valores);
    Abrir_Consulta(Sql_Situacoes(), CdsAux1, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    // Proximo_Registro is what moves this loop forward, so it must stay its last step.
    while (!CdsAux.Eof()) {
        Registro10(*this);
        ++Contador;
        Proximo_Registro();
    }
    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    // This loop runs over CdsAux1, so it advances the data set, the progress bar and the pending
    // messages itself.
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
        Registros20e21(*this);
        // Counts situations, not lines: a stoppage writes records 20 and 21 but adds one.
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }
    CdsAux1.Close();
    // The measurements come last, through two nested callbacks: the outer one receives each works
    // code and writes its measurements, the inner one receives each photo and saves it under that
    // code. The inner one holds codObra by reference, so it must not be kept beyond the outer
    // call.
    CadastroObras::Gravar_Medicoes(*this, CadastroObras::PorSequencial::Sql_Medicoes(), ano(),
                                   [this](const QString& codObra) {
                                       CadastroObras::Gravar_Medicao_Com_Foto(
                                           *this, codObra, ano(),
                                           [&](const QString& tipo, const QString& seq, const QString& extensao,
                                               const TField& foto) {
                                               CadastroObras::Salvar_Foto_Medicao(*this, CodigoSicom, codObra, tipo,
                                                                                  seq, extensao, foto);
                                           });
                                   });
    Fechar_Arquivo();
}
