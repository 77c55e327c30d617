// The engine's answers to the window's own controls: the LRF combo, the
// test-environment box and the procurement submission typed in.
#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"

void TdmGERA2026::mudaComboLRF()
{
    if (!DM)
        return;
    // Read again: the inhabitants may have been filled in meanwhile.
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    if (DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() <= 0)
        Mostra_Mensagem(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                        mtWarning, {mbOK});
}

void TdmGERA2026::ckAmbienteTesteClick(bool marcado)
{
    VbGerarEmAmbienteTeste = marcado;
    if (marcado) {
        // The court's numbers are not ours to build in: each installation sets them.
        const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        const QString secao = QStringLiteral("GERADOR_TESTE");
        const auto le = [&](const char* chave) { return ini.ReadString(secao, QString::fromLatin1(chave), QString()); };
        VsCodigoMunicioParaTeste = le("CodigoMunicipio");
        VsCnpjMunicipioParaTeste = le("CnpjMunicipio");
        VsCpfParaTeste = le("Cpf");
        VsCodOrgao1ParaTeste = le("CodOrgao1");
        VsTipoOrgao1ParaTeste = le("TipoOrgao1");
        VsCodOrgao2ParaTeste = le("CodOrgao2");
        VsTipoOrgao2ParaTeste = le("TipoOrgao2");
        VsCodUnidadeParaTeste = le("CodUnidade");
    }
    Tela_Label(QStringLiteral("MOSTRAR"), tela.lblAmbTeste, marcado);
}

TdmGERA2026::TRemessaEdital TdmGERA2026::Consultar_Remessa_Edital(const QString& empresa, const QString& numero,
                                                                   const QString& ambiente)
{
    TRemessaEdital r;
    bool ehNumero = false;
    const int codigo = empresa.trimmed().toInt(&ehNumero);
    if (!DM || !ehNumero)
        return r;
    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral(
        "SELECT R.NUMERO, UPPER(R.AMBIENTE) AS AMBIENTE, "
        "CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CTRL_REMESSA F "
        "WHERE F.FK_GAVRO_CTRL_REMESSA = R.PK_GAVRO_CTRL_REMESSA) THEN 1 ELSE 0 END AS EH_RETIFICADORA "
        "FROM GAVRO_CTRL_REMESSA R "
        "WHERE R.EMPRESA = :EMPRESA AND R.NUMERO = :NUMERO")
             + SQL_Da_Base(QStringLiteral("R")));
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(codigo);
    Vincular_Base(q);
    const int seq = numero.trimmed().toInt(&ehNumero);
    if (ehNumero)
        q.ParamByName(QStringLiteral("NUMERO")).setAsInteger(seq);
    else
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant());
    q.Open();
    if (q.IsEmpty())
        return r;
    r.existe = true;
    const QString alvo = ambiente.toUpper();
    bool achou = false;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("AMBIENTE")).AsString() == alvo) {
            achou = true;
            break;
        }
    if (!achou)
        q.First();
    r.ambienteConfere = q.FieldByName(QStringLiteral("AMBIENTE")).AsString().trimmed().toUpper() == alvo;
    r.retificadora = q.FieldByName(QStringLiteral("EH_RETIFICADORA")).AsInteger() == 1;
    return r;
}
