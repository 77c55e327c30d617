// 5.04 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photos and bulletin saved beside the package from
// the attachment store or the document-flow file server.
// This year's own: the foreign contractor's name in record 10, the works
// code of a court number that already begins with the contract's number and
// year, the bulletin model mark in record 30 and the measurement documents.
// Records: registro30 (measurements); the inspectors, situations and
// stoppages as the years share them.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/IKXFileManager.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/base/Exception.h"

#include <QDate>

namespace CADOBRAS_2026_ {

using CamposCds::campo;

const char* const kAbaTce =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> MEDIÇÃO >> ABA TCE";
const char* const kFalhaRecuperar = "Falha ao tentar recuperar pasta/cadastro da medição no banco de anexos!";

namespace Campos10 = CadastroObras::Campos10;

// A works court number that already begins with the contract's number and
// year, and is longer, is the code as it is.
QString codigoComContrato(const QString& prefixo, const QString& obra)
{
    if (obra.startsWith(prefixo) && obra.size() > prefixo.size())
        return obra;
    return CadastroObras::Prefixo_E_Obra(prefixo, obra);
}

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
                {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Campos10::nomeEstrangeiro},
                {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoRegistro},
                {.nome = "dscTipoRegistro", .tipo = u"ST", .tamanho = 40, .valor = Campos10::conselho},
                {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = Campos10::registro},
                {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = Campos10::art},
                {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = Campos10::inicio},
                {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = Campos10::vinculo},
            },
        .codigoComContrato = &codigoComContrato,
        .conselhoAntesDoTipo = false,
        .verificaJustificativa = false,
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

// A works without contract gives its measurements too.
constexpr bool kSemContrato = true;

std::vector<TRegraLida> Regras()
{
    std::vector<TRegraLida> r = CadastroObras::Regras(ano());
    r.push_back(CadastroObras::Regra_Medicoes(kSemContrato));
    return r;
}

// A measurement without contract still counts, under the works' own number.
QString Sql_Medicoes()
{
    return CadastroObras::Sql_Medicoes(
        QStringLiteral(", B.USOU_PLANILHA_MODELO_SICOM, B.ID_ARQUIVO_TCE_PDF, B.ID_ARQUIVO_TCE_XLSX, "
                       "B.ID_FX_ARQUIVO_TCE_PDF, B.ID_FX_ARQUIVO_TCE_XLSX"),
        kSemContrato);
}

void registro30(TdmGERA2026& dm, const QString& codObra)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString modelo = campo(cds, "USOU_PLANILHA_MODELO_SICOM") == QLatin1String("S") ? QStringLiteral("1")
                                                                                          : QStringLiteral("2");
    dm.Gravar_Linha(
        CadastroObras::Linha_Medicao(dm, cds, codObra, ano()) + Formata_Campo(QStringLiteral("ST"), 1, modelo), true);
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

} // namespace CADOBRAS_2026_

void TdmGERA2026::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_2026_;
    m_documentosMedicao.clear();
    if (!CadastroObras::Gravar_Fiscais_E_Situacoes(*this, ano()))
        return;
    CadastroObras::Gravar_Medicoes(*this, Sql_Medicoes(), ano(), [this](const QString& codObra) {
        registro30(*this, codObra);
        const QString tipo = campo(CdsAux3, "TIPOMED").trimmed();
        if (tipo != QLatin1String("2") && tipo != QLatin1String("9"))
            GeraOBRA_CADOBRAS_DocumentosMedicao(codObra);
    });
    CdsGetArquivoFileManager.Close();
    Fechar_Arquivo();
}

void TdmGERA2026::GeraOBRA_CADOBRAS_DocumentosMedicao(const QString& codObra)
{
    using namespace CADOBRAS_2026_;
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
    using namespace CADOBRAS_2026_;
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
