#include "hostdb/demo/edoc/DemoNotaImpressa.h"

#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

// Header, one line an item and the totals at the foot of the form: the number, dates and
// client from the invoice's pipeline, the items from the items' one.
const char* const kLayoutNotaImpressaDemo = R"(object NOTA_FISCAL_18X18: TReport
  Title = 'NOTA FISCAL 18X18'
  PageWidth = 180
  PageHeight = 180
  Margin = 6
  DataPipeline = 'RBpp_ItemNota'
  object PageHeader: TReportBand
    Height = 52
    object lblEmitente: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'emit_razao_social'
      Left = 0
      Top = 0
      Width = 110
      Height = 6
      Font.Size = 11
      Font.Bold = True
    end
    object lblTitulo: TLabel
      Caption = 'NOTA FISCAL Nº'
      Left = 118
      Top = 0
      Width = 30
      Height = 6
      Font.Size = 9
      Font.Bold = True
    end
    object dbNumero: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'numero_documento'
      Left = 148
      Top = 0
      Width = 20
      Height = 6
      Alignment = Direita
      Font.Size = 11
      Font.Bold = True
    end
    object dbEmitenteCnpj: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'emit_cpf_cnpj'
      Left = 0
      Top = 6
      Width = 60
      Font.Size = 8
    end
    object dbEmitenteCidade: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'emit_cidade'
      Left = 60
      Top = 6
      Width = 50
      Font.Size = 8
    end
    object lblEmissao: TLabel
      Caption = 'Emissão:'
      Left = 118
      Top = 7
      Width = 16
      Font.Size = 8
    end
    object dbEmissao: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'data_emissao'
      Left = 134
      Top = 7
      Width = 20
      Font.Size = 8
    end
    object dbHora: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'hora_emissao'
      Left = 156
      Top = 7
      Width = 12
      Font.Size = 8
    end
    object lblCondicao: TLabel
      Caption = 'Condição:'
      Left = 118
      Top = 13
      Width = 16
      Font.Size = 8
    end
    object dbCondicao: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'condicao_venda'
      Left = 134
      Top = 13
      Width = 34
      Font.Size = 8
      Font.Bold = True
    end
    object lblSaida: TLabel
      Caption = 'Saída'
      Left = 118
      Top = 19
      Width = 10
      Font.Size = 8
    end
    object dbSaida: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'saida'
      Left = 129
      Top = 19
      Width = 4
      Font.Size = 8
      Font.Bold = True
    end
    object lblEntrada: TLabel
      Caption = 'Entrada'
      Left = 138
      Top = 19
      Width = 14
      Font.Size = 8
    end
    object dbEntrada: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'entrada'
      Left = 153
      Top = 19
      Width = 4
      Font.Size = 8
      Font.Bold = True
    end
    object shDestinatario: TShape
      Left = 0
      Top = 25
      Width = 168
      Height = 22
    end
    object lblDestinatario: TLabel
      Caption = 'Destinatário:'
      Left = 2
      Top = 26
      Width = 22
      Font.Size = 8
    end
    object dbDestinatario: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'dest_nome'
      Left = 25
      Top = 26
      Width = 100
      Font.Size = 8
      Font.Bold = True
    end
    object dbDocumento: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'dest_cpf_cnpj'
      Left = 128
      Top = 26
      Width = 38
      Font.Size = 8
    end
    object dbEndereco: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'dest_endereco'
      Left = 25
      Top = 31
      Width = 100
      Font.Size = 8
    end
    object dbCidade: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'dest_cidade'
      Left = 25
      Top = 36
      Width = 60
      Font.Size = 8
    end
    object dbUf: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'dest_uf'
      Left = 86
      Top = 36
      Width = 10
      Font.Size = 8
    end
    object lblPedido: TLabel
      Caption = 'Pedido:'
      Left = 2
      Top = 41
      Width = 22
      Font.Size = 8
    end
    object dbPedido: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'sequencial_pedido'
      Left = 25
      Top = 41
      Width = 30
      Font.Size = 8
    end
    object dbCondicaoPagamento: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'condicao_pagamento'
      Left = 60
      Top = 41
      Width = 60
      Font.Size = 8
    end
  end
  object ColumnHeader: TReportBand
    Height = 6
    object lblCodigo: TLabel
      Caption = 'Código'
      Left = 0
      Width = 14
      Font.Size = 7
      Font.Bold = True
    end
    object lblDescricao: TLabel
      Caption = 'Descrição'
      Left = 15
      Width = 52
      Font.Size = 7
      Font.Bold = True
    end
    object lblQuantidade: TLabel
      Caption = 'Qtde'
      Left = 68
      Width = 14
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
    object lblPeso: TLabel
      Caption = 'Peso'
      Left = 83
      Width = 16
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
    object lblUnitario: TLabel
      Caption = 'Unitário'
      Left = 100
      Width = 16
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
    object lblIsentas: TLabel
      Caption = 'Isentas'
      Left = 117
      Width = 16
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
    object lblCinco: TLabel
      Caption = '5%'
      Left = 134
      Width = 16
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
    object lblDez: TLabel
      Caption = '10%'
      Left = 151
      Width = 17
      Alignment = Direita
      Font.Size = 7
      Font.Bold = True
    end
  end
  object Detail: TReportBand
    Height = 4.5
    object dbCodigo: TDBText
      DataField = 'codigo_produto'
      Left = 0
      Width = 14
      Font.Size = 7
    end
    object dbDescricao: TDBText
      DataField = 'descricao'
      Left = 15
      Width = 52
      Font.Size = 7
    end
    object dbQuantidade: TDBText
      DataField = 'quantidade'
      Left = 68
      Width = 14
      Alignment = Direita
      Font.Size = 7
    end
    object dbPesoItem: TDBText
      DataField = 'peso'
      Left = 83
      Width = 16
      Alignment = Direita
      Font.Size = 7
    end
    object dbUnitario: TDBText
      DataField = 'valor_unitario'
      Left = 100
      Width = 16
      Alignment = Direita
      Font.Size = 7
    end
    object dbIsentas: TDBText
      DataField = 'total_0'
      Left = 117
      Width = 16
      Alignment = Direita
      Font.Size = 7
    end
    object dbCinco: TDBText
      DataField = 'total_5'
      Left = 134
      Width = 16
      Alignment = Direita
      Font.Size = 7
    end
    object dbDez: TDBText
      DataField = 'total_10'
      Left = 151
      Width = 17
      Alignment = Direita
      Font.Size = 7
    end
  end
  object PageFooter: TReportBand
    Height = 40
    object lnTotais: TLine
      Left = 0
      Top = 0
      Width = 168
      Height = 0
    end
    object lblIva5: TLabel
      Caption = 'IVA 5%:'
      Left = 0
      Top = 2
      Width = 16
      Font.Size = 8
    end
    object dbIva5: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_iva_5'
      Left = 16
      Top = 2
      Width = 22
      Alignment = Direita
      Font.Size = 8
    end
    object lblIva10: TLabel
      Caption = 'IVA 10%:'
      Left = 44
      Top = 2
      Width = 16
      Font.Size = 8
    end
    object dbIva10: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_iva_10'
      Left = 60
      Top = 2
      Width = 22
      Alignment = Direita
      Font.Size = 8
    end
    object lblIva: TLabel
      Caption = 'Total IVA:'
      Left = 88
      Top = 2
      Width = 18
      Font.Size = 8
    end
    object dbIva: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_iva'
      Left = 106
      Top = 2
      Width = 22
      Alignment = Direita
      Font.Size = 8
    end
    object lblTotal: TLabel
      Caption = 'Total:'
      Left = 132
      Top = 2
      Width = 12
      Font.Size = 9
      Font.Bold = True
    end
    object dbTotal: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_total'
      Left = 144
      Top = 2
      Width = 24
      Alignment = Direita
      Font.Size = 9
      Font.Bold = True
    end
    object mmExtenso: TMemo
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_total_extenso'
      Left = 0
      Top = 9
      Width = 168
      Height = 8
      Clip = True
      Font.Size = 8
    end
    object mmExtensoIngles: TMemo
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'valor_total_extenso_ingles'
      Left = 0
      Top = 17
      Width = 168
      Height = 8
      Clip = True
      Font.Size = 8
      Font.Italic = True
    end
    object lblTransportadora: TLabel
      Caption = 'Transportadora:'
      Left = 0
      Top = 26
      Width = 26
      Font.Size = 7
    end
    object dbTransportadora: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'transportadora'
      Left = 26
      Top = 26
      Width = 90
      Font.Size = 7
    end
    object dbPlaca: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'placa_veiculo'
      Left = 120
      Top = 26
      Width = 20
      Font.Size = 7
    end
    object dbRodape: TDBText
      DataPipeline = 'RBpp_NotaFiscal'
      DataField = 'rodape'
      Left = 0
      Top = 32
      Width = 140
      Font.Size = 7
    end
    object svPagina: TSystemVariable
      VarType = PaginaDeTotal
      Caption = 'Página '
      Left = 140
      Top = 32
      Width = 28
      Alignment = Direita
      Font.Size = 7
    end
  end
end
)";

namespace {

bool Existe(data::TDatabase& db, const std::string& sql, Binds binds) {
  return Scalar(db, sql, binds).AsInteger() > 0;
}

}  // namespace

std::int64_t CriaEmpresaNotaImpressaDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, kEmpresaNotaImpressa, "Frigorífico Vale do Taquari Paraguay S.A.", "FRIG", 0);
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaNotaImpressa}});
  rtl::Variant layout = Scalar(db,
                               "SELECT MIN(ID_LAYOUT_NOTA_FISCAL) FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL"
                               " WHERE DESCRICAO = 'NOTA FISCAL 18X18'");
  if (layout.IsNull()) {
    layout = NextVal(db, "ZELTA_FIS.SQ_LAYOUT_NOTA_FISCAL");
    const std::string texto = kLayoutNotaImpressaDemo;
    Exec(db,
         "INSERT INTO ZELTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)"
         " VALUES (:I, 'NOTA FISCAL 18X18', :L)",
         {{"I", layout}, {"L", rtl::Variant(rtl::Bytes(texto.begin(), texto.end()))}});
  }
  const struct {
    int codigo;
    const char* descricao;
    bool comLayout;
  } categorias[] = {{kCategoriaNotaImpressa, "VENDA NOTA IMPRESSA", true},
                    {kCategoriaSemLayout, "VENDA SEM LAYOUT", false}};
  for (const auto& c : categorias)
    if (!Existe(db,
                "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
                " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                {{"C", c.codigo}}))
      Exec(db,
           "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
           " ATIVA, SERIE, ESPECIE, ID_LAYOUT_NOTA_FISCAL) VALUES (:C, :D, 1, '1', 'NF', :L)",
           {{"C", c.codigo},
            {"D", std::string(c.descricao)},
            {"L", c.comLayout ? layout : rtl::Variant()}});
  return layout.AsInteger();
}

std::vector<std::int64_t> CriaNotasImpressasDemo(data::TDatabase& db, int n, std::int64_t romaneio,
                                                 int categoria) {
  CriaEmpresaNotaImpressaDemo(db);
  std::int64_t numero = Scalar(db,
                               "SELECT NVL(MAX(NUMERO_DOCUMENTO), 4000) FROM ZELTA_NFE.NOTA_FISCAL"
                               " WHERE CODIGO_EMPRESA = :E",
                               {{"E", kEmpresaNotaImpressa}})
                            .AsInteger();
  std::vector<std::int64_t> ids;
  for (int k = 0; k < n; ++k) {
    TNotaDemo d;
    d.Empresa = kEmpresaNotaImpressa;
    d.NumeroNota = ++numero;
    d.Categoria = categoria;
    d.Romaneio = romaneio;
    d.Titulos = 1;
    d.Cliente = "Supermercado Asunción S.R.L.";
    d.Itens = ItensDemo(3);
    const TNotaCriada c = CriaNotaDemo(db, d);
    if (romaneio == 0)
      romaneio = Scalar(db,
                        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                        {{"S", c.Sequencial}})
                     .AsInteger();
    // Printed with the rates of the company's country: 10 %, 5 % and exempt.
    Exec(db,
         "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_ICMS = CASE"
         " WHEN ID_ITEM_SAIDA_PRODUTO = (SELECT MIN(ID_ITEM_SAIDA_PRODUTO)"
         "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S) THEN 10"
         " WHEN ID_ITEM_SAIDA_PRODUTO = (SELECT MAX(ID_ITEM_SAIDA_PRODUTO)"
         "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S) THEN 0"
         " ELSE 5 END WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"S", c.Sequencial}});
    Exec(db, "UPDATE ZELTA_NFE.NOTA_FISCAL SET ESPECIE = 'NF' WHERE ID_NOTA_FISCAL = :N",
         {{"N", c.NotaFiscal}});
    ids.push_back(c.NotaFiscal);
  }
  return ids;
}

void CriaNotaImpressaDemo(data::TDatabase& db) {
  const std::vector<std::int64_t> notas = CriaNotasImpressasDemo(db, 4);
  // The first one went to its paper form already.
  Exec(db, "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas.front()}});
}

}  // namespace hostdb
