-- The budget law of 2022 as the planning package reads it: law 1215 of
-- 16/12/2021, published on 17/12/2021, expenditure by element and 20% of
-- supplementation authorised.
INSERT INTO PARAMORC (PK_PARAMORC, DB, LEI, DTLEI, DTPUBLICACAO, DOTACAO, PERCE)
VALUES (86000, 1, '1215', '2021-12-16', '2021-12-17', 'E', 20);

-- The program of the fleet's action (schema/demo/2022/gerador_am_i_frota_lrf_divida.sql)
-- with its name and objective; no appropriation of the exercise cites it.
INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME, OBJETIVO)
VALUES (86000, 1, '0004', 'Gestão Administrativa', 'Manter os serviços administrativos da Prefeitura – frota e apoio');

-- Payment on 12/12/2022, by order 86, of a processed commitment of an earlier
-- year carried over as payable: the rest, 3500,00, of 8600 of 2017 of the
-- administration secretariat (school supplies), source 101, inscribed without cash
-- in the previous exercise's inscription (schema/demo/2021/gerador_ip_q_restos_iderp.sql).
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, BALCO, RPROC)
VALUES (86000, 86000, 1, 'S', 1, '02.01', '321110000', 'S');
INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, NEMPG, VADEM, VAORIGINAL, DATAE, FRC, VINGRUPO, CODLO_ANT, PRODU)
VALUES (86000, 1, 86000, 86000, 8600, 6000, 6000, '2017-08-21', '01', '001', '02.01',
        'MATERIAL ESCOLAR DA REDE MUNICIPAL');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR, DESCO)
VALUES (86000, 86, 1, 1, 'S', '2022-12-12', 3500, 0);
INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, DB, ID, EMPRESA, ORDPG, ORDPGSEQ, DTLAN, VALOR, PKEMP, NEMPG)
VALUES (86000, 1, 86000, 1, 86000, 86, '2022-12-12', 3500, 86000, 8600);
