-- What the 2018 planning instruments read that the later years' rows leave
-- otherwise: the plan 2018-2021 of the exercise, its law of December 2017
-- (the rows made a year back twice put it in 2015 for 2016-2019), its
-- alterations within the same years; the fiscal risk typed by the court's
-- kind as written ("Demandas Judiciais"), which this year's risks file
-- needs to send it; and the local code of the allocations that carry only
-- their programme classification, so that every unit of the budget has its
-- register and name: the education's services and salaries (02.01, as
-- their classification says), the basic health care's services (the health
-- fund's basic care, 02.41); the works of the FUNDEF court orders have
-- theirs from 2019's card. This year's units file takes the units of the
-- allocations alone: the finance secretariat's budget has its allocations
-- (the later years' cards, as the budget opens them in January), and the
-- creche's action of March its allocation in the education secretariat,
-- opened without appropriation for the special credit still to come, so
-- that the units the expenses and actions cite are those the units file
-- sends.
UPDATE PPA_CADASTRO SET DTLEI = '2017-12-15', DTPUBL = '2017-12-18', DTINIALT = '2018-01-01', VIGINI = '2018-01-01'
WHERE CODLEI = 211000 AND DB = 1;
UPDATE PPA_CADASTRO SET ANOINI = 2018, ANOFIM = 2021 WHERE CODLEI BETWEEN 211000 AND 211003 AND DB = 1;

UPDATE LDO_RISCOS SET DESC1 = 'Demandas Judiciais - ações trabalhistas' WHERE PK_LDO_RISCOS = 211000 AND DB = 1;

UPDATE DESDIS SET CODLO = '02.01' WHERE FICHA IN (2101, 2102) AND DB = 1;
UPDATE DESDIS SET CODLO = '02.41' WHERE FICHA = 2103 AND DB = 1;

INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, DB, CODLO, ORGAO, UNIDADE, CATEC, FUNCAO, SUBFUNCAO, PROGRAMA,
                    PROJATIV, FONCODIGO, VINGRUPO, DOTAC)
VALUES (218501, 218501, 'N', 1, 1, '010206', '02', '06', '4.4.90.51.00', '12', '365', '0016', '1016', '01', '000', 0);
