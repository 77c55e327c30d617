// Interim: replaced by the full main data module.
#include "core/TDM.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"
#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"

TDM* DM = nullptr;

TDM::TDM()
    : sqlLogo(&Conexao), m_evCrip(std::make_unique<TEvCriptografa>(Le_Configuracao_Modulo().ChaveCripto)),
      m_cpf(std::make_unique<TEvCheckCPF>()), m_cnpj(std::make_unique<TEvCheckCNPJ>())
{
    sqlLogo.setSQL(QStringLiteral("select * from LOGO"));
    Conexao.SetBeforeConnect([this](TFDConnection&) { conexaoBeforeConnect(); });
    Conexao.Open();
    CadCli = std::make_unique<TCadCli>(&Conexao, -1);
}

TDM::~TDM() { CadCli.reset(); }

void TDM::conexaoBeforeConnect()
{
    TIniFile ini(Pasta_Configuracao(QStringLiteral("KWIM.INI")) + QStringLiteral("KWIM.INI"));
    const QString ano = ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Ano"), QString());
    Configura_Conexao_Suite(Conexao, Retorna_Caminho(QStringLiteral("B")) + QStringLiteral("KWIM") + ano + QStringLiteral(".FDB"));
}

QString TDM::GET_USUARIO() const { return m_evCrip->TextToCriptoBin(m_sessao.Codigo); }
QString TDM::RETORNA_PARAMETRO(const QString&, const QString&) { return QString(); }
QString TDM::StringConexaoAnt(const QString&, const QString&) const { return QString(); }
bool TDM::AbreConexaoAnoAnterior(const QString& AnoANT, const QString& PathAnoANT, bool MostraMSG,
                                 TFDConnection* conexaoAux)
{
    const QString arquivo = QStringLiteral("KWIM") + AnoANT + QStringLiteral(".FDB");
    if (!Testa_Base_Dados(arquivo, QStringLiteral("DA") + PathAnoANT)) {
        if (!MostraMSG)
            return false;
        if (!PathAnoANT.isEmpty())
            Mostra_Mensagem(QStringLiteral("Não foi encontrada a Base de Dados referente ao Ano ") + AnoANT
                                + QStringLiteral(" não foi encontrado!") + Quebra_Linha()
                                + QStringLiteral("DIGITE MANUALMENTE!"),
                            mtWarning, {mbOK});
        else
            Mostra_Mensagem(QStringLiteral("Não foi encontrada a Base de Dados do ano Anterior ! ") + Quebra_Linha()
                                + QStringLiteral("Alguns relatórios ficarão incompletos sem essas informações!"),
                            mtWarning, {mbOK});
        return false;
    }
    TFDConnection& c = conexaoAux ? *conexaoAux : ConexaoAnt;
    c.Close();
    Configura_Conexao_Suite(c, Retorna_Caminho(QStringLiteral("BA") + PathAnoANT) + arquivo);
    c.Open();
    return true;
}
void TDM::ShowCarregando(bool, const QString&, int, int, int) {}
void TDM::Atualiza_Campo(const QString&, TClientDataSet*, TClientDataSet*) {}
void Atualiza_Trava(const QString&, const QString&, const QString&) {}
