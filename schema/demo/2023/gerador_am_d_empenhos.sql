-- May's commitments and liquidations as the package of 2023 sends them: the
-- accounting advisory's commitment names its month of 2023, and a
-- reinforcement of 500,00 on 26 May for June's extra hours of advice.
UPDATE DESPES SET PRODU = 'SERVIÇOS DE ASSESSORIA CONTÁBIL DO MÊS DE MAIO DE 2023' WHERE PKEMP = 4911;
INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, NEMPG, TPEM, VADEM, DATAE, PKEMPA, REFORCO, CODIF, CATEGORIA, GRUPO,
                    MODALIDADE, ELEMENTO, DESDOBRO, CATEC, FRI, FRG, FRC, PRODU)
VALUES (4913, 1, 4911, 4911, 4911, 'OR', 500, '2023-05-26', 4911, 'S', 4801, '3', '3', '90', '35', '01', '3.3.90.35.01',
        '1', '500', '000', 'REFORÇO - HORAS EXTRAS DE ASSESSORIA');
