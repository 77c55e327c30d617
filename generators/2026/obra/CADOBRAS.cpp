// 5.04 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photos and bulletin saved beside the package from
// the attachment store or the document-flow file server.
// Records: registro10 (inspectors), registros20e21 (situations and
// stoppages), registro30 (measurements).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/IKXFileManager.h"
#include "generators/common/CamposCds.h"
#include "platform/base/Exception.h"

#include <QDate>

namespace CADOBRAS_ {

using CamposCds::campo;

const char* const kTitulo = "5.04 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia";
const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS";
const char* const kFiscaisObra = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> FISCAIS";
const char* const kCadastroFiscais =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA";
const char* const kMedicao =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> MEDIÇÃO";
const char* const kAbaTce =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> MEDIÇÃO >> ABA TCE";
const char* const kFalhaRecuperar = "Falha ao tentar recuperar pasta/cadastro da medição no banco de anexos!";

// The works and contract columns every selection carries for the works code.
const char* const kColunasObra = "C.PK_CADOBRA, C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                                 "CT.PK_CONTRATOS, CT.ANO AS EXERCICIO_CONTRATO, CT.CONTRATO_XML, CT.CONTRATONUM, "
                                 "CT.CODIGO AS CODIGO_CONTRATO";

QString Sql_Fiscais()
{
    return QStringLiteral("SELECT ") + QLatin1String(kColunasObra)
           + QStringLiteral(
               ", A.PK_CADOBRAFISCAL, A.TIPOTCE, A.ART, A.DTINI, A.TIPOVINCULO_TCE, B.CPF, B.TIPO_REGISTRO, B.CREA, "
               "B.CAU, DF.NOME AS NOME_CONTRATADO, DF.CODTIP "
               "FROM CADOBRAFISCAL A "
               "JOIN CADFISCAL B ON A.FK_CADFISCAL = B.PK_CADFISCAL "
               "JOIN CADOBRA C ON C.PK_CADOBRA = A.FK_CADOBRA "
               "JOIN CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA "
               "JOIN CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS "
               "LEFT JOIN DESFOR DF ON CT.FK_CODIF = DF.PK_DESFOR ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("DF"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND A.DTINI BETWEEN :INICIO AND :FIM ")
           + TdmGERA2026::SQL_Da_Base({"A", "B", "C", "CO", "CT"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, CT.PK_CONTRATOS, A.DTINI, A.PK_CADOBRAFISCAL");
}

QString Sql_Situacoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(kColunasObra)
           + QStringLiteral(
               ", CS.PK_CADOBRA_SITUACAO, CS.TIPO_SITUACAO, CS.DT_SITUACAO, CS.VEIC_PUBLICACAO, CS.DT_PUBLICACAO, "
               "CS.DESC_SITUACAO, CS.MOTIVO "
               "FROM CADOBRA_SITUACAO CS "
               "JOIN CADOBRA C ON C.PK_CADOBRA = CS.FK_CADOBRA "
               "JOIN CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA "
               "JOIN CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS "
               "WHERE C.EMPRESA = :EMPRESA AND CS.DT_SITUACAO BETWEEN :INICIO AND :FIM ")
           + TdmGERA2026::SQL_Da_Base({"CS", "C", "CO", "CT"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, CT.PK_CONTRATOS, CS.DT_SITUACAO, CS.PK_CADOBRA_SITUACAO");
}

// A measurement without contract still counts, under the works' own number.
QString Sql_Medicoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(kColunasObra)
           + QStringLiteral(
               ", B.PK_CADOBRAMEDICAO, B.FK_CADOBRA, B.NUMOBRA, B.MEDICAO AS MEDICAO_KWIM, B.TIPOMED, B.DESCR_TIPOMED, "
               "B.SEQMEDOBRA, B.OBS, B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.USOU_PLANILHA_MODELO_SICOM, "
               "B.ID_ARQUIVO_TCE_PDF, B.ID_ARQUIVO_TCE_XLSX, B.ID_FX_ARQUIVO_TCE_PDF, B.ID_FX_ARQUIVO_TCE_XLSX "
               "FROM CADOBRA C "
               "JOIN CADOBRAMEDICAO B ON C.PK_CADOBRA = B.FK_CADOBRA "
               "LEFT JOIN CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CO"))
           + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CT"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND B.DTMED BETWEEN :INICIO AND :FIM ")
           + TdmGERA2026::SQL_Da_Base({"C", "B"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, B.SEQMEDOBRA, CT.PK_CONTRATOS, B.PK_CADOBRAMEDICAO");
}

// The contract's number: CONTRATO_XML (else CONTRATONUM) up to its first
// "/", else the same of the contract's code.
QString Numero_Contrato(TClientDataSet& cds)
{
    QString texto = campo(cds, "CONTRATO_XML").trimmed();
    if (texto.isEmpty())
        texto = campo(cds, "CONTRATONUM").trimmed();
    QString numero = TdmGERA2026::Numero_Contrato_Barra(texto).trimmed();
    if (numero.isEmpty())
        numero = TdmGERA2026::Numero_Contrato_Barra(campo(cds, "CODIGO_CONTRATO").trimmed()).trimmed();
    return numero;
}

// The works code the court knows: from contracts of 2025 on it carries the
// contract's number and year, unless the works' court number already does.
QString Codigo_Obra(TClientDataSet& cds)
{
    const QString numeroTce = campo(cds, "NUMEROTCE").trimmed();
    const TField& exercicio = cds.FieldByName(QStringLiteral("EXERCICIO_CONTRATO"));
    if (!exercicio.IsNull() && exercicio.AsInteger() >= 2025) {
        const QString obra = numeroTce.isEmpty() ? campo(cds, "NUMOBRA_KWIM").trimmed() : numeroTce;
        const QString prefixo = Numero_Contrato(cds) + exercicio.AsString().trimmed();
        if (obra.startsWith(prefixo) && obra.size() > prefixo.size())
            return obra;
        return prefixo + obra;
    }
    if (!numeroTce.isEmpty())
        return numeroTce;
    return campo(cds, "NUMOBRA_KWIM").trimmed() + campo(cds, "ANO_OBRA").trimmed();
}

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// What a formatted field holds, without its separator, trimmed: the value the
// checks look at.
QString Valor(const QString& formatado)
{
    const QString separador = DM ? DM->Delimitador : QString();
    QString v = formatado;
    if (!separador.isEmpty() && v.endsWith(separador))
        v.chop(separador.size());
    return v.trimmed();
}

// Record type, body code and works code.
QString Inicio(TdmGERA2026& dm, const char* registro, const QString& codObra)
{
    return f("IN", 2, QLatin1String(registro)) + f("ST", 3, Completa_Zeros(dm.CodigoSicom, 3)) + f("ST", 20, codObra);
}

void Erro(TdmGERA2026& dm, const char* legenda, const QString& obra, const char* resolver)
{
    dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + obra,
                   QString::fromUtf8(resolver), false});
}

void registro10(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString tipoRegistro = campo(cds, "TIPO_REGISTRO");
    const QString f4 = f("ST", 1, campo(cds, "TIPOTCE"));
    const QString f6 = f("ST", 14, Somente_Numeros(campo(cds, "CPF")));
    const QString f7 = f("ST", 120, campo(cds, "CODTIP") == QLatin1String("03") ? campo(cds, "NOME_CONTRATADO") : QString());
    const QString f8 = f("ST", 1, tipoRegistro);
    // The selection has no council description: only a council of type 3
    // would carry one.
    const QString f9 = f("ST", 40, QString());
    const QString registro = tipoRegistro.trimmed() == QLatin1String("1")   ? campo(cds, "CREA")
                             : tipoRegistro.trimmed() == QLatin1String("2") ? campo(cds, "CAU")
                                                                            : QString();
    const QString f10 = f("ST", 10, registro);
    const QString f11 = f("ST", 13, campo(cds, "ART"));
    const QString f12 = f("ST", 8, CamposCds::digitosData(cds, "DTINI"));
    const QString f13 = f("ST", 1, campo(cds, "TIPOVINCULO_TCE"));
    if (Valor(f4).isEmpty())
        Erro(dm, "(10) TIPO DO RESPONSÁVEL", obra, kFiscaisObra);
    if (Valor(f6).isEmpty())
        Erro(dm, "(10) CPF DO FISCAL", obra, kCadastroFiscais);
    if (Valor(f8).isEmpty())
        Erro(dm, "(10) TIPO DE REGISTRO NO CONSELHO REGIONAL", obra, kCadastroFiscais);
    if (Valor(f8) == QLatin1String("3") && Valor(f9).isEmpty())
        Erro(dm, "(10) DESCRIÇÃO DO CONSELHO", obra, kCadastroFiscais);
    if (Valor(f10).isEmpty())
        Erro(dm, "(10) NÚMERO DO REGISTRO NO CONSELHO REGIONAL", obra, kCadastroFiscais);
    if (Valor(f12).isEmpty())
        Erro(dm, "(10) DATA INICIAL DA ATIVIDADE DO ENGENHEIRO NA OBRA", obra, kFiscaisObra);
    if (Valor(f13).isEmpty())
        Erro(dm, "(10) TIPO DO VÍNCULO DO PROFISSIONAL COM A ADMINISTRAÇÃO", obra, kFiscaisObra);
    dm.Gravar_Linha(Inicio(dm, "10", Codigo_Obra(cds)) + f4 + f("ST", 1, QStringLiteral("1")) + f6 + f7 + f8 + f9 + f10
                        + f11 + f12 + f13,
                    true);
}

void registros20e21(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString codObra = Codigo_Obra(cds);
    const QString data = CamposCds::digitosData(cds, "DT_SITUACAO");
    const QString f4 = f("ST", 1, campo(cds, "TIPO_SITUACAO").left(1));
    const QString f5 = f("ST", 8, data);
    if (Valor(f4).isEmpty())
        Erro(dm, "(20) SITUAÇÃO DA EXECUÇÃO", obra, kCadastroObras);
    if (Data_Vazia(Valor(f5)))
        Erro(dm, "(20) DATA DA SITUAÇÃO", obra, kCadastroObras);
    dm.Gravar_Linha(Inicio(dm, "20", codObra) + f4 + f5 + f("ST", 50, campo(cds, "VEIC_PUBLICACAO"))
                        + f("ST", 8, CamposCds::digitosData(cds, "DT_PUBLICACAO"))
                        + f("ST", 500, campo(cds, "DESC_SITUACAO")),
                    true);
    if (Valor(f4) != QLatin1String("3") && Valor(f4) != QLatin1String("4"))
        return;
    const QString motivo = campo(cds, "MOTIVO");
    const QString p4 = f("ST", 8, data);
    const QString p5 = f("ST", 2, motivo);
    if (Data_Vazia(Valor(p4)))
        Erro(dm, "(21) DATA DA PARALISAÇÃO", obra, kCadastroObras);
    if (Valor(p5).isEmpty())
        Erro(dm, "(21) MOTIVO DA PARALISAÇÃO", obra, kCadastroObras);
    dm.Gravar_Linha(Inicio(dm, "21", codObra) + p4 + p5
                        + f("ST", 150, Valor(p5) == QLatin1String("99") ? motivo : QString()),
                    true);
}

void registro30(TdmGERA2026& dm, const QString& codObra)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString f4 = f("ST", 1, campo(cds, "TIPOMED"));
    const QString f5 = f("ST", 500, Valor(f4) == QLatin1String("9") ? campo(cds, "DESCR_TIPOMED") : QString());
    const QString f6 = f("ST", 20, campo(cds, "SEQMEDOBRA"));
    const QString f8 = f("ST", 8, CamposCds::digitosData(cds, "DTINI"));
    const QString f9 = f("ST", 8, CamposCds::digitosData(cds, "DTFIM"));
    const QString f10 = f("ST", 8, CamposCds::digitosData(cds, "DTMED"));
    if (Valor(f4).isEmpty())
        Erro(dm, "(30) TIPO DA MEDIÇÃO", obra, kMedicao);
    if (Valor(f4) == QLatin1String("9") && Valor(f5).isEmpty())
        Erro(dm, "(30) DESCRIÇÃO DO TIPO DA MEDIÇÃO", obra, kMedicao);
    if (Valor(f6).isEmpty())
        Erro(dm, "(30) NÚMERO SEQUENCIAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f8)))
        Erro(dm, "(30) DATA INICIAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f9)))
        Erro(dm, "(30) DATA FINAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f10)))
        Erro(dm, "(30) DATA DA MEDIÇÃO", obra, kMedicao);
    const QString modelo = campo(cds, "USOU_PLANILHA_MODELO_SICOM") == QLatin1String("S") ? QStringLiteral("1")
                                                                                          : QStringLiteral("2");
    dm.Gravar_Linha(Inicio(dm, "30", codObra) + f4 + f5 + f6 + f("ST", 500, campo(cds, "OBS")) + f8 + f9 + f10
                        + f("VL", 15, CamposCds::valor(cds, "VALOR")) + f("ST", 1, modelo),
                    true);
}

// One of the two documents of a measurement, with its sources' columns and texts.
struct TDocumento {
    const char* prefixo;
    const char* extensao;
    const char* colunaFluxo;
    const char* colunaAnexos;
    const char* legenda;
    const char* rotuloId;
    const char* semConteudo;
    bool boletim;
};

const TDocumento kFotos{"FOTO_MEDICAO_",
                        "PDF",
                        "ID_FX_ARQUIVO_TCE_PDF",
                        "ID_ARQUIVO_TCE_PDF",
                        "(DOCUMENTO) FOTOS DA MEDIÇÃO",
                        "ID ARQUIVO PDF: ",
                        "NÃO FOI POSSÍVEL FAZER DOWNLOAD DO ARQUIVO PDF ID: ",
                        false};
const TDocumento kBoletim{"BOLETIM_MEDICAO_",
                          "XLSX",
                          "ID_FX_ARQUIVO_TCE_XLSX",
                          "ID_ARQUIVO_TCE_XLSX",
                          "(PLANILHA) BOLETIM DA MEDIÇÃO",
                          "ID PLANILHA XLSX: ",
                          "NÃO FOI POSSÍVEL FAZER DOWNLOAD DA PLANILHA XLSX ID: ",
                          true};

qint64 Id(TClientDataSet& cds, const char* coluna)
{
    const TField& c = cds.FieldByName(QString::fromLatin1(coluna));
    return c.IsNull() ? 0 : c.AsLargeInt();
}

// The text of whatever a store's creation raised.
QString Texto(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

} // namespace CADOBRAS_

void TdmGERA2026::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_;
    if (!Abrir_Arquivo(QString::fromUtf8(kTitulo)))
        return;
    Contador = 0;
    m_documentosMedicao.clear();
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("INICIO"), Variant(QDate::fromString(DataINI, QStringLiteral("dd.MM.yyyy")))},
                           {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, QStringLiteral("dd.MM.yyyy")))}};
    Abrir_Consulta(Sql_Fiscais(), CdsAux, valores);
    Abrir_Consulta(Sql_Situacoes(), CdsAux1, valores);
    Abrir_Consulta(Sql_Medicoes(), CdsAux3, valores);

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        registro10(*this);
        ++Contador;
        Proximo_Registro();
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
        registros20e21(*this);
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
    for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
        const QString codObra = Codigo_Obra(CdsAux3);
        registro30(*this, codObra);
        const QString tipo = campo(CdsAux3, "TIPOMED").trimmed();
        if (tipo != QLatin1String("2") && tipo != QLatin1String("9"))
            GeraOBRA_CADOBRAS_DocumentosMedicao(codObra);
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }

    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    CdsAux1.Close();
    CdsAux3.Close();
    CdsGetArquivoFileManager.Close();
    Fechar_Arquivo();
}

void TdmGERA2026::GeraOBRA_CADOBRAS_DocumentosMedicao(const QString& codObra)
{
    using namespace CADOBRAS_;
    const QString descricao = QStringLiteral(" -  OBRA: ") + campo(CdsAux3, "NUMOBRA_KWIM")
                              + QStringLiteral(", MEDIÇÃO Nº: ") + campo(CdsAux3, "MEDICAO_KWIM");
    const QString tipoMedicao = campo(CdsAux3, "TIPOMED");
    const QString seq = campo(CdsAux3, "SEQMEDOBRA");
    const QString medicao = campo(CdsAux3, "PK_CADOBRAMEDICAO");
    for (const TDocumento* d : {&kFotos, &kBoletim}) {
        const QString nome = Nome_Documento_Medicao(QLatin1String(d->prefixo), CodigoSicom, codObra, tipoMedicao,
                                                    seq, QLatin1String(d->extensao));
        // A works of two contracts meets its measurement twice: the
        // document saved on the first pass stays as it is.
        if (const auto salvo = m_documentosMedicao.find(nome.toUpper()); salvo != m_documentosMedicao.end()) {
            if (salvo->second != medicao)
                Gravar_Log({QString::fromUtf8(d->legenda),
                            QStringLiteral("ARQUIVO ") + nome
                                + QStringLiteral(" JÁ GERADO POR OUTRA MEDIÇÃO DA OBRA") + descricao,
                            QStringLiteral("VERIFICAR O TIPO E O NÚMERO SEQUENCIAL DAS MEDIÇÕES EM: MÓDULO "
                                           "CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO "
                                           "DE OBRAS >> MEDIÇÃO"),
                            false});
            continue;
        }
        const auto salvar = [&](const QByteArray* stream, const TField* blob) {
            if (d->boletim)
                GeraOBRA_CADOBRAS_BoletimMedicao(CodigoSicom, codObra, tipoMedicao, stream, blob,
                                                 QLatin1String(d->extensao), seq);
            else
                GeraOBRA_CADOBRAS_FotoMedicao(CodigoSicom, codObra, tipoMedicao, stream, blob,
                                              QLatin1String(d->extensao), seq);
        };
        const int antes = contadorDOCS;
        const qint64 fluxo = Id(CdsAux3, d->colunaFluxo);
        if (fluxo > 0 && FUsaAnexos == uaPelunaro) {
            QString mensagem;
            std::optional<QByteArray> conteudo;
            if (const std::shared_ptr<IFluxoKWIM> f = DM ? DM->FluxoKWIM() : nullptr)
                conteudo = f->DownloadArquivo(mensagem, fluxo);
            else
                mensagem = QStringLiteral("Serviço de documentos não disponível.");
            if (!mensagem.trimmed().isEmpty())
                Gravar_Log({mensagem, QStringLiteral("FALHA AO RECUPERAR ARQUIVO DA API PELUNARO") + descricao,
                            QLatin1String(d->rotuloId) + QString::number(fluxo) + QStringLiteral(", ERRO: \"")
                                + mensagem + QLatin1Char('"'),
                            false});
            else if (conteudo)
                salvar(&*conteudo, nullptr);
            else
                Gravar_Log({mensagem, QStringLiteral("FALHA AO RECUPERAR ARQUIVO DA API PELUNARO") + descricao,
                            QString::fromUtf8(d->semConteudo) + QString::number(fluxo), false});
        }
        if (FUsaAnexos == uaFileManager) {
            const qint64 id = Id(CdsAux3, d->colunaAnexos);
            if (id > 0) {
                CdsGetArquivoFileManager.Close();
                QString mensagem;
                Recuperar_Anexos_Obra(mensagem, campo(CdsAux3, "NUMOBRA").toInt(), Id(CdsAux3, "FK_CADOBRA"));
                if (!mensagem.trimmed().isEmpty() || !FKXFileManager) {
                    Gravar_Log({mensagem, QStringLiteral("FALHA AO RECUPERAR DO BANCO DE ANEXOS") + descricao,
                                QString::fromUtf8(kAbaTce), false});
                } else {
                    FKXFileManager->GetArquivo(CdsGetArquivoFileManager, id);
                    const TField* blob = CdsGetArquivoFileManager.IsEmpty()
                                             ? nullptr
                                             : CdsGetArquivoFileManager.FindField(QStringLiteral("CONTEUDO_ARQ"));
                    if (blob)
                        salvar(nullptr, blob);
                }
            } else {
                Gravar_Log({QString::fromUtf8(d->legenda),
                            QStringLiteral("FALHA AO RECUPERAR DO BANCO DE ANEXOS") + descricao,
                            QString::fromUtf8(kAbaTce)
                                + QStringLiteral(" (REQUER BANCO DE ANEXOS E USUÁRIO COM PERMISSÃO DE ACESSAR)"),
                            false});
            }
        }
        if (contadorDOCS > antes)
            m_documentosMedicao[nome.toUpper()] = medicao;
    }
}

void TdmGERA2026::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QByteArray* stream,
                                                const TField* blob, const QString& extensao,
                                                const QString& seqMedicao)
{
    Salvar_Documento_Medicao(Nome_Documento_Medicao(QStringLiteral("FOTO_MEDICAO_"), codigoSicom, codObra, tipoMedicao,
                                                    seqMedicao, extensao),
                             stream, blob);
}

void TdmGERA2026::GeraOBRA_CADOBRAS_BoletimMedicao(const QString& codigoSicom, const QString& codObra,
                                                   const QString& tipoMedicao, const QByteArray* stream,
                                                   const TField* blob, const QString& extensao,
                                                   const QString& seqMedicao)
{
    Salvar_Documento_Medicao(Nome_Documento_Medicao(QStringLiteral("BOLETIM_MEDICAO_"), codigoSicom, codObra,
                                                    tipoMedicao, seqMedicao, extensao),
                             stream, blob);
}

void TdmGERA2026::Recuperar_Anexos_Obra(QString& mensagem, int numeroObra, qint64 chaveObra)
{
    using namespace CADOBRAS_;
    mensagem.clear();
    // The store of an earlier retrieval belongs to another works: it is never
    // read again, whatever happens below.
    FKXFileManager.reset();
    const QString falha = QString::fromUtf8(kFalhaRecuperar) + QStringLiteral("Mensagem de erro: \"");
    if (numeroObra <= 0 || chaveObra == 0) {
        mensagem = falha + QStringLiteral("Medição sem o número ou a chave da obra.\"");
        return;
    }
    if (!Usa_FileServer()) {
        mensagem = falha + QStringLiteral("Banco de anexos não está em uso.\"");
        return;
    }
    QString pasta;
    Nome_Pasta_Anexos_Obra(numeroObra, pasta, chaveObra);
    try {
        FKXFileManager = Cria_KXFileManager(QStringLiteral("CADOBRA"), QStringLiteral("ID_ANEXOS"), pasta, false,
                                            {QStringLiteral("NUMERO = ") + QString::number(chaveObra)});
    } catch (const EFileNotFoundException& e) {
        FKXFileManager.reset();
        mensagem = QStringLiteral("Falha de \"arquivo/pasta não encontrado\" ao tentar recuperar pasta/cadastro da "
                                  "medição no banco de anexos!Mensagem de erro: \"")
                   + e.Message() + QLatin1Char('"');
    } catch (const std::exception& e) {
        FKXFileManager.reset();
        mensagem = falha + Texto(e) + QLatin1Char('"');
    }
}

void TdmGERA2026::Nome_Pasta_Anexos_Obra(int numeroObra, QString& nome, qint64 chaveObra)
{
    const int db = DM && DM->CadCli ? DM->CadCli->DB() : -1;
    const QString exercicio = DM && DM->CadCli ? DM->CadCli->Exercicio() : AnoAtu;
    nome = QStringLiteral("Base %1 Obra Número %2 (Chave %3) %4")
               .arg(db)
               .arg(numeroObra)
               .arg(QString::number(chaveObra), exercicio);
}
