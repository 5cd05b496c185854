#include "hostdb/demo/edoc/DemoNFe.h"

#include <string>

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

bool Existe(data::TDatabase& db, const std::string& sql, Binds binds = {}) {
  return Scalar(db, sql, binds).AsInteger() > 0;
}

// The company's NF-e settings, the technical notes in force and the collection kinds and
// categories the kinds below use; each only once.
void Cadastros(data::TDatabase& db) {
  CriaEmpresaDemo(db, 1, "Frigorífico Vale do Taquari Ltda", "FRIG", 1499);
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET NUMERO = NVL(NUMERO, '1200'), FONE = NVL(FONE, '5137141000'),"
       " CODIGO_MUNICIPIO = NVL(CODIGO_MUNICIPIO, 4311403),"
       " INSCRICAO_ESTADUAL = NVL(INSCRICAO_ESTADUAL, '0960012346'),"
       " ENDERECO = NVL(ENDERECO, 'Rodovia BR-386, km 350'), BAIRRO = NVL(BAIRRO, 'Industrial'),"
       " CEP = NVL(CEP, '95900000') WHERE CODIGO_EMPRESA = 1");
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1"))
    Exec(db, "INSERT INTO ZELTA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'M')");
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET RESP_TECNICO_CNPJ = '30567812000104',"
       " RESP_TECNICO_CONTATO = 'Suporte Zelta Sistemas', RESP_TECNICO_EMAIL ="
       " 'suporte@zelta.com.br', RESP_TECNICO_FONE = '5130001234' WHERE CODIGO_EMPRESA = 1");
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET VERSAO_XML_NFE = NVL(VERSAO_XML_NFE, '4.00'),"
       " UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_PDV.NOTA_TECNICA_VIGENCIA WHERE CODIGO = '2020.006'")) {
    struct Nota {
      const char* codigo;
      double versao;
      rtl::TDateTime data;
    };
    const Nota notas[] = {{"2020.006", 1.00, rtl::EncodeDate(2021, 4, 5)},
                          {"2020.006", 1.10, rtl::EncodeDate(2021, 4, 5)},
                          {"2020.006", 1.20, rtl::EncodeDate(2022, 4, 4)},
                          {"2020.005", 1.20, rtl::EncodeDate(2020, 6, 1)}};
    for (const Nota& n : notas)
      for (const char* ambiente : {"H", "P"})
        Exec(db,
             "INSERT INTO ZELTA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, AMBIENTE,"
             " DATA_VIGENCIA) VALUES (:C, :V, :A, :D)",
             {{"C", std::string(n.codigo)},
              {"V", n.versao},
              {"A", std::string(ambiente)},
              {"D", n.data}});
  }
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 9"))
    Exec(db,
         "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
         " VALUES (9, 'CARTÃO DE CRÉDITO', 'CT')");
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
              " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 91"))
    Exec(db,
         "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
         " ESPECIE, CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL)"
         " VALUES (91, 'VENDA MARKETPLACE', '1', 'NF', '10573521000191', 'FRIGOVALE-LOJA')");
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
              " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 92"))
    Exec(db,
         "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE,"
         " ESPECIE, SUB_OPERACAO, VENDA_EXPORTACAO_INDIRETA)"
         " VALUES (92, 'VENDA FIM ESPECIFICO EXPORTACAO', '1', 'NF', 'EXP', 1)");
  for (const auto& [uf, codigo] : {std::pair{"RS", 43}, std::pair{"SC", 42}, std::pair{"PR", 41}})
    if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = :U",
                {{"U", std::string(uf)}}))
      Exec(db, "INSERT INTO ZELTA_MAT.ESTADO (UF, CODIGO_ORGAO_SEFAZ) VALUES (:U, :C)",
           {{"U", std::string(uf)}, {"C", codigo}});
    else
      Exec(db, "UPDATE ZELTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = :C WHERE UF = :U",
           {{"U", std::string(uf)}, {"C", codigo}});
}

std::int64_t PrimeiroItem(data::TDatabase& db, std::int64_t nota) {
  return Scalar(db, "SELECT MIN(ID_ITEM_NOTA) FROM ZELTA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :N",
                {{"N", nota}})
      .AsInteger();
}

}  // namespace

std::int64_t CriaNFeDemo(data::TDatabase& db, TTipoNFeDemo tipo, int empresa) {
  Cadastros(db);
  TNotaDemo n;
  n.Empresa = empresa;
  n.Itens = ItensDemo(2);
  n.Titulos = 1;
  n.Cliente = "Açougue Bom Corte Ltda";
  n.Documento = "41320789000145";
  switch (tipo) {
    case TTipoNFeDemo::Simples:
      n.ObservacaoCorpo = "Mercadoria conservada\nsob refrigeração.";
      break;
    case TTipoNFeDemo::Parcelada:
      n.Titulos = 2;
      n.Frete = 90;
      break;
    case TTipoNFeDemo::Importacao:
      n.Cliente = "Empório Sabores do Mundo Ltda";
      n.Documento = "55298731000157";
      break;
    case TTipoNFeDemo::Exportacao:
      n.Cliente = "Trading Sul Exportadora S.A.";
      n.Documento = "60931487000158";
      n.Itens[0].Peso = 10;
      break;
    case TTipoNFeDemo::CartaoIntermed:
      // Paid by card through the intermediary: received from the card's operator, no
      // receivable title of the invoice.
      n.Titulos = 0;
      n.Cliente = "Maria Aparecida Souza";
      n.Documento = "52998224725";
      n.TipoPessoa = "F";
      break;
  }
  const TNotaCriada criada = CriaNotaDemo(db, n);
  if (tipo == TTipoNFeDemo::Parcelada) {
    // A third title renegotiated to nothing: it must not become an instalment.
    const std::int64_t titulo = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL)"
         " SELECT :T, T.CODIGO_EMPRESA, SUBSTR(T.NUMERO_TITULO, 1, INSTR(T.NUMERO_TITULO, '-'))"
         " || '3', T.ID_ESPECIE_COBRANCA, 0, T.DATA_VENCIMENTO + 28, T.DATA_VENCIMENTO + 28"
         "  FROM ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER ="
         " (SELECT MAX(R.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
         "   WHERE R.SEQUENCIAL_NOTA_SAIDA = :S)",
         {{"T", titulo}, {"S", criada.Sequencial}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
         " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :P, :S)",
         {{"T", titulo}, {"P", criada.Pedido}, {"S", criada.Sequencial}});
  }
  if (tipo == TTipoNFeDemo::CartaoIntermed) {
    Exec(db,
         "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 9, SEQUENCIAL_CATEGORIA_PEDIDO = 91"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", criada.Pedido}});

    Exec(db,
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 91"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"S", criada.Sequencial}});
  }
  if (tipo == TTipoNFeDemo::Exportacao) {
    Exec(
        db,
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 92 WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", criada.Pedido}});
    Exec(db,
         "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 92"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"S", criada.Sequencial}});
  }
  const std::int64_t nota = GeraRegistrosNFe(db, criada.Sequencial);
  const std::int64_t item = PrimeiroItem(db, nota);
  switch (tipo) {
    case TTipoNFeDemo::Simples:
    case TTipoNFeDemo::Parcelada:
      break;
    case TTipoNFeDemo::Importacao: {
      Exec(db,
           "INSERT INTO ZELTA_NFE.ITEM_NOTA_DI (ID_ITEM_NOTA_DI, ID_ITEM_NOTA, NUMERO_DI,"
           " DATA_DI, LOCAL_DESEMBARACO, UF_DESEMBARACO, DATA_DESEMBARACO, VIA_TRANSPORTE,"
           " VALOR_AFRMM, FORMA_INTERMEDIO, CODIGO_EXPORTADOR)"
           " VALUES (:I, :I, '2401234567', :D, 'PORTO DE RIO GRANDE', 'RS', :D, 1, 35.5, 1,"
           " 'EXP-URUGUAY-01')",
           {{"I", item}, {"D", rtl::EncodeDate(2023, 12, 20)}});
      for (int a = 1; a <= 2; ++a)
        Exec(db,
             "INSERT INTO ZELTA_NFE.ITEM_NOTA_DI_ADICAO (ID_ITEM_NOTA_DI_ADICAO, ID_ITEM_NOTA_DI,"
             " NUMERO_ADICAO, SEQUENCIAL_ADICAO, CODIGO_FABRICANTE, VALOR_DESCONTO)"
             " VALUES (:ID, :DI, :A, :A, 'FAB-0'||:A, :DESC)",
             {{"ID", item * 10 + a}, {"DI", item}, {"A", a}, {"DESC", a == 1 ? 0.0 : 12.5}});
      Exec(db,
           "INSERT INTO ZELTA_NFE.ITEM_NOTA_CRED_PRESUMIDO (ID_ITEM_NOTA, CODIGO_BENEFICIO,"
           " PERCENTUAL, VALOR) VALUES (:I, 'RS052001', 3, 6)",
           {{"I", item}});
      Exec(db,
           "UPDATE ZELTA_NFE.ITEM_NOTA SET ORIGEM_MERCADORIA = 1, CFOP = 5102"
           " WHERE ID_ITEM_NOTA = :I",
           {{"I", item}});
      // The importer's entry invoice and a producer's paper invoice it refers to, the
      // accountant allowed to fetch the XML and the taxpayer's own observation.
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL_REFERENCIADA,"
           " ID_NOTA_FISCAL, TIPO, CHAVE_ACESSO) VALUES (:I * 10 + 1, :N, 'DE', :C)",
           {{"I", item},
            {"N", nota},
            {"C", ChaveComDigito("4323128741235600011055001000001234100001234")}});
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL_REFERENCIADA,"
           " ID_NOTA_FISCAL, TIPO, CODIGO_UF, ANO_MES, CPF_CNPJ, INSCRICAO_ESTADUAL, MODELO,"
           " SERIE, NUMERO) VALUES (:I * 10 + 2, :N, 'PR', 43, '2312', '52998224725',"
           " '0960099887', '04', '0', 315)",
           {{"I", item}, {"N", nota}});
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL_AUTORIZA_XML,"
           " ID_NOTA_FISCAL, ID_ENTIDADE) SELECT :N, :N, ID_ENTIDADE_DESTINATARIO"
           " FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
           {{"N", nota}});
      Exec(db,
           "INSERT INTO ZELTA_NFE.NOTA_FISCAL_OBS_CONTRIBUINTE (ID_NOTA_FISCAL, CAMPO, TEXTO)"
           " VALUES (:N, 'PROCESSO', 'Importação por conta e ordem 2023/118')",
           {{"N", nota}});
      break;
    }
    case TTipoNFeDemo::Exportacao: {
      Exec(db,
           "UPDATE ZELTA_NFE.NOTA_FISCAL SET UF_EMBARQUE = 'RS', LOCAL_EMBARQUE ="
           " 'PORTO DE RIO GRANDE', LOCAL_DESPACHO = 'RECINTO ALFANDEGADO RIO GRANDE'"
           " WHERE ID_NOTA_FISCAL = :N",
           {{"N", nota}});
      Exec(db,
           "UPDATE ZELTA_NFE.ITEM_NOTA SET CFOP = 5501, NUMERO_DRAWBACK = '20230012345'"
           " WHERE ID_NOTA_FISCAL = :N",
           {{"N", nota}});
      const char* registros[] = {"123456789", "223456789", ""};
      for (int c = 0; c < 3; ++c)
        Exec(db,
             "INSERT INTO ZELTA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA,"
             " SEQUENCIAL_PEDIDO, NUMERO_REGISTRO_EXPORTACAO, CHAVE_NFE_ENTRADA,"
             " EXPORTACAO_INDIRETA)"
             " VALUES (:ID, :P, :RE, :C, 1)",
             {{"ID", criada.Pedido * 10 + c},
              {"C", ChaveComDigito("4323121144477700016155001000000401100000401")},
              {"P", criada.Pedido},
              {"RE", *registros[c] ? rtl::Variant(std::string(registros[c])) : rtl::Variant()}});
      break;
    }
    case TTipoNFeDemo::CartaoIntermed:
      Exec(db,
           "UPDATE ZELTA_NFE.NOTA_FISCAL SET INDICADOR_INTERMEDIADOR = 1, CONSUMIDOR_FINAL = 1"
           " WHERE ID_NOTA_FISCAL = :N",
           {{"N", nota}});
      Exec(db,
           "INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
           " SEQUENCIAL_PEDIDO, BANDEIRA, CODIGO_AUTORIZACAO, CNPJ_CREDENCIADORA, DATA)"
           " VALUES (:P, :P, 'Mastercard', '082134', '01027058000191', :D)",
           {{"P", criada.Pedido}, {"D", rtl::EncodeDate(2024, 1, 1)}});
      Exec(db,
           "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL,"
           " EMAIL) SELECT ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, ID_ENTIDADE_DESTINATARIO, 'FA',"
           " 'maria.souza@exemplo.com.br' FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
           {{"N", nota}});
      break;
  }
  return nota;
}

void CriaNFeDemo(data::TDatabase& db) {
  for (TTipoNFeDemo t : {TTipoNFeDemo::Simples, TTipoNFeDemo::Parcelada, TTipoNFeDemo::Importacao,
                         TTipoNFeDemo::Exportacao, TTipoNFeDemo::CartaoIntermed})
    CriaNFeDemo(db, t);
}

}  // namespace hostdb
