// The file protocol on the test profile's engine; the cross-year runner runs
// the same cases on every year's module.
#include "generators/common/tests/CasosProtocolo.h"

namespace CasosProtocolo_ {

INSTANTIATE_TEST_SUITE_P(Perfil, Protocolo, ::testing::Values(MotorDeTeste::Perfil()), MotorDeTeste::Nome);
INSTANTIATE_TEST_SUITE_P(Perfil, Permissao, ::testing::Values(MotorDeTeste::Perfil()), MotorDeTeste::Nome);

} // namespace CasosProtocolo_

// The first character no court file holds, found at every place of lines
// of plain letters of every length and from every start, as a test of each
// unit finds it.
TEST(MotorGerador, CaractereForaAtEveryPlaceOfAPlainLine)
{
    const auto unidadeAUnidade = [](QStringView t, qsizetype de) {
        for (qsizetype i = de; i < t.size(); ++i)
            if (!TArquivoCSV::Caractere_Gravavel(t[i].unicode()))
                return std::pair<qsizetype, qsizetype>(
                    i, t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate() ? 2 : 1);
        return std::pair<qsizetype, qsizetype>(-1, 0);
    };
    const QString estranhos[] = {QString(QChar(0x81)), QString(QChar(0x9D)), QString::fromUtf8("≥"),
                                 QString::fromUtf8("😀"), QString(QChar(0xD83D)), QString::fromUtf8("ç"),
                                 QString::fromUtf8("€"), QString(QChar(0x7F)), QString(QChar(0x80))};
    for (int tamanho = 0; tamanho <= 13; ++tamanho)
        for (int lugar = 0; lugar <= tamanho; ++lugar)
            for (const QString& e : estranhos) {
                const QString linha = QString(lugar, u'a') + e + QString(tamanho - lugar, u';');
                for (qsizetype de = 0; de <= linha.size(); ++de) {
                    SCOPED_TRACE(testing::Message() << tamanho << " " << lugar << " " << int(e.at(0).unicode()) << " " << de);
                    const TMotorGerador::TCaractereFora c = TMotorGerador::Caractere_Fora(linha, de);
                    const auto esperado = unidadeAUnidade(linha, de);
                    EXPECT_EQ(c.indice, esperado.first);
                    EXPECT_EQ(c.tamanho, esperado.second);
                }
            }
}
