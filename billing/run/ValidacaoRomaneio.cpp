#include "billing/run/ValidacaoRomaneio.h"

#include <cmath>
#include <vector>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace {

bool Vazio(const data::TField* f) {
  return f->IsNull() || rtl::Trim(f->AsString()).empty();
}

bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

// Freight by the receiver's own transport (2 is a third party's, 9 no transport at all) needs
// no carrier, crew, weighing or CT-e.
bool ComTransporte(const data::TDataSet& linha) {
  const data::TField* m = linha.FieldByName("CODIGO_MODALIDADE_FRETE");
  if (m->IsNull()) return true;
  std::int64_t modalidade = m->AsInteger();
  return modalidade != 2 && modalidade != 9;
}

double Numero(const data::TDataSet& ds, const char* campo) {
  const data::TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string Texto(const data::TDataSet* ds, const char* campo) {
  const data::TField* f = ds && ds->Active() ? ds->FindField(campo) : nullptr;
  return f ? f->AsString() : std::string();
}

TRecusaRomaneio Recusa(TTipoMensagem tipo, const std::string& texto,
                       TFocoRecusa foco = TFocoRecusa::Nenhum, const std::string& titulo = "") {
  return {TMensagem{tipo, titulo, texto}, foco};
}

// The expedited bone-in quantity of the load: items without batches, then batches of items
// with batches, each only when above 0.
std::vector<double> CarneComOsso(const rtl::Variant& romaneio) {
  const std::string itens =
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n";
  const std::string condicao =
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
      "   AND NVL(P.EXPEDIDO, 0) = 1\n"
      "   AND NVL(I.EXPEDIDO, 0) = 1\n"
      "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n";
  double semLote =
      ValorConsulta(
          "SELECT NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0)\n" + itens + condicao +
              "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
              "                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)",
          {{"ROMANEIO", romaneio}})
          .AsFloat();
  double lotes = ValorConsulta("SELECT COUNT(*)\n" + itens +
                                   "  JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
                                   "    ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n" +
                                   condicao,
                               {{"ROMANEIO", romaneio}})
                     .AsFloat();
  std::vector<double> linhas;
  if (semLote > 0) linhas.push_back(semLote);
  if (lotes > 0) linhas.push_back(lotes);
  return linhas;
}

}  // namespace

bool TransportadoraTerceiro(const rtl::Variant& transportadora, double& transp_conhecimento_tr) {
  rtl::Variant gera = ValorConsulta(
      "SELECT NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) FROM ZELTA_VEN.TRANSPORTADORA T"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA",
      {{"TRANSPORTADORA", transportadora}});
  if (gera.IsNull()) {
    transp_conhecimento_tr = 0;
    return false;
  }
  transp_conhecimento_tr = gera.AsFloat();
  rtl::Variant doGrupo = ValorConsulta(
      "SELECT COUNT(*) FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_FIS.EMPRESA E"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA"
      "   AND ZELTA.SO_NUMERO(T.CGC) = ZELTA.SO_NUMERO(E.CNPJ)",
      {{"TRANSPORTADORA", transportadora}});
  return doGrupo.AsInteger() == 0;
}

std::optional<TRecusaRomaneio> ValidaRomaneio(data::TDataSet& linha, TContextoValidacao& c) {
  data::TField* lacre = linha.FieldByName("NUMERO_LACRE");
  const rtl::Variant romaneio = linha.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  const bool lacreAlterado = lacre->OldValue().AsString() != lacre->AsString();

  // 1. A seal typed on the freight page needs the freight closed first.
  if (c.grava_romaneio && c.frete && lacreAlterado && !Vazio(lacre) &&
      Vazio(linha.FieldByName("USUARIO_LIBERACAO_FATURAMENTO")))
    return Recusa(tmAviso,
                  "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número "
                  "do lacre!");

  // 2. The transport operation kind, where the integration needs one.
  if (c.DetalheExiste && c.grava_romaneio) {
    data::TField* tipo = linha.FieldByName("ID_TIPO_OPERACAO_TRANSP");
    bool multiCte = Texto(c.Parametros, "ATIVAR_INTEGRACAO_MULTI_CTE") == "1";
    bool exige = multiCte || Texto(c.Parametros, "LAYOUT_INTEGRACAO") == "A";
    if (!exige)
      tipo->Clear();
    else if (tipo->IsNull() || tipo->AsFloat() <= 0)
      return Recusa(tmInformacao,
                    "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor "
                    "verifique.");
  }

  // 3. A tick is no edit of the load.
  if (c.SelecaoAlterada) return std::nullopt;

  // 4. What the load billing detail edits.
  if (c.DetalheExiste) {
    if (c.grava_romaneio) {
      bool lacreNovo = Vazio(lacre->OldValue()) && !Vazio(lacre);
      if (lacreNovo && ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"
                                     " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"
                                     "   AND NVL(EXPEDIDO, 0) = 0",
                                     {{"ROMANEIO", romaneio}})
                               .AsInteger() > 0)
        return Recusa(tmAviso,
                      "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos "
                      "que não foram encerrados na Expedição. Por favor, verifique!",
                      TFocoRecusa::Lacre, ".:: Advertência ::.");
      if (ComTransporte(linha) && Vazio(linha.FieldByName("SEQUENCIAL_TRANSPORTADORA")))
        return Recusa(tmErro, "É necessário selecionar a Transportadora !");
      double ganchos = Numero(linha, "QUANTIDADE_GANCHO");
      if (ganchos != 0) {
        std::vector<double> comOsso = CarneComOsso(romaneio);
        if (comOsso.empty())
          return Recusa(tmErro,
                        "Operação não permitida! Foi informado a quantidade de ganchos, mas o "
                        "romaneio não possui carregamento de carne com osso!");
        if (std::fabs(ganchos) > comOsso.front())
          return Recusa(tmErro,
                        "Operação não permitida! Quantidade de ganchos maior que o carregamento "
                        "de carne c/ osso (" +
                            rtl::FloatToStr(comOsso.front()) + ")!");
      }
      if (ComTransporte(linha) && Texto(c.Parametros, "SOLICITA_PLACA_EXPEDICAO") == "1" &&
          Vazio(linha.FieldByName("ID_PESAGEM")))
        return Recusa(tmErro, "É necessário informar uma pesagem para este romaneio.",
                      TFocoRecusa::Nenhum, "Faturamento");
    }
    // The delivery sector typed by its code.
    data::TField* setor = linha.FieldByName("ID_SETOR_ENTREGA");
    data::TField* codigoSetor = linha.FieldByName("CODIGO_SETOR_ENTREGA");
    if (!ComTransporte(linha) || Vazio(codigoSetor))
      setor->Clear();
    else
      setor->SetValue(BuscaValor("ZELTA_VEN.setor_entrega", "id_setor_entrega",
                                 "CODIGO_SETOR_ENTREGA", codigoSetor->Value()));
    data::TField* pedidoCte = linha.FieldByName("ID_CTE_PEDIDO");
    data::TField* transportadora = linha.FieldByName("SEQUENCIAL_TRANSPORTADORA");
    if (c.DetalheVisivel && ComTransporte(linha) &&
        TransportadoraTerceiro(transportadora->Value(), c.transp_conhecimento_tr) &&
        c.transp_conhecimento_tr == 1 && Vazio(pedidoCte))
      return Recusa(tmInformacao,
                    "Atenção! A Transportadora informada está parametrizada para gerar "
                    "Conhecimento de Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
                    TFocoRecusa::PedidoCTe);
    if (ComTransporte(linha) && !Vazio(pedidoCte)) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT CP.ID_CTE_PEDIDO, CP.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,\n"
          "       ZELTA_FIS.pkg_cte_pedido.saldo_pedido_cte(CP.ID_CTE_PEDIDO) SALDO\n"
          "  FROM ZELTA_FIS.CTE_PEDIDO CP\n"
          "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE\n"
          " WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO");
      q.ParamByName("ID_CTE_PEDIDO")->SetValue(pedidoCte->Value());
      q.Open();
      auto recusa = [](const std::string& texto) {
        return Recusa(tmAviso, texto, TFocoRecusa::PedidoCTe);
      };
      if (q.IsEmpty()) return recusa("Atenção! Pedido CT-e não cadastrado.");
      if (q.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString() != transportadora->AsString())
        return recusa(
            "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.");
      std::string situacao = q.FieldByName("SITUACAO")->AsString();
      if (situacao == "F") return recusa("Atenção! O Pedido CT-e informado já está Fechado.");
      if (situacao == "C") return recusa("Atenção! O Pedido CT-e informado foi Cancelado.");
      if (q.FieldByName("SALDO")->AsFloat() <= 0)
        return recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.");
    }
  }

  // 5. The return invoice of an export warehouse belongs to its administrator and this load.
  data::TField* notaEntrada = linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
  if (linha.FieldByName("LOCAL_EXPEDICAO")->AsString() == "A" && !Vazio(notaEntrada)) {
    rtl::Variant valida = ValorConsulta(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA NE, ZELTA_VEN.ARMAZEM_EXPORTACAO AE\n"
        " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "   AND AE.ID_ARMAZEM_EXPORTACAO = :ARMAZEM\n"
        "   AND NE.CODIGO_FORNECEDOR = AE.ID_ENTIDADE\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ROMANEIO R\n"
        "                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
        "                      AND R.SEQUENCIAL_ROMANEIO <> :ROMANEIO)",
        {{"NOTA_ENTRADA", notaEntrada->Value()},
         {"ARMAZEM", linha.FieldByName("ID_ARMAZEM_EXPORTACAO")->Value()},
         {"ROMANEIO", romaneio}});
    if (valida.AsInteger() == 0)
      return Recusa(tmErro,
                    "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está "
                    "vinculada a outro Romaneio! ");
  }

  // 6. A freight change needs its reason.
  if (c.GravandoFreteRomaneio &&
      rtl::Utf16Length(rtl::Trim(linha.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString())) <
          15)
    return Recusa(tmAviso, "É Necessário informar uma Justificativa maior que 15 caracteres");

  // 7. Carrier and crew must be active entities.
  if (ComTransporte(linha)) {
    struct Pessoa {
      const char* codigo;
      const char* nome;
      const char* entidade;  // how its entity is found
      const char* mensagem;
    };
    static const Pessoa pessoas[] = {
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL",
         "SELECT ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :C",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"CODIGO_MOTORISTA", "MOTORISTA_NOME",
         "SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C",
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
         "SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C",
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
         "SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C",
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
    };
    for (const Pessoa& p : pessoas) {
      if (Numero(linha, p.codigo) <= 0 || Vazio(linha.FieldByName(p.nome))) continue;
      rtl::Variant entidade =
          ValorConsulta(p.entidade, {{"C", linha.FieldByName(p.codigo)->Value()}});
      if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) != 1)
        return Recusa(tmErro, p.mensagem);
    }
  }

  // 8. The vehicle must exist and be active.
  data::TField* veiculo = linha.FieldByName("CODIGO_VEICULO");
  if (!Vazio(veiculo)) {
    rtl::Variant ativo = ValorConsulta(
        "SELECT NVL(ATIVO_INATIVO, ' ') FROM ZELTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :C",
        {{"C", veiculo->Value()}});
    if (ativo.IsNull()) return Recusa(tmAviso, "Atenção! Veículo não localizado. Verifique!");
    if (ativo.AsString() != "A")
      return Recusa(tmAviso, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
  }

  // 9. With pallet control, each order shipping boneless cuts on pallets says how many.
  if (Numero(linha, "ATIVAR_CONTROLE_PALLET") == 1) {
    rtl::Variant semPallets = ValorConsulta(
        "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
        "   AND NVL(P.QUANTIDADE_PALLET, 0) = 0\n"
        "   AND (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "           AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "           AND PR.TIPO_CLASSIFICACAO = 'CSO') > 0\n"
        "   AND (SELECT COUNT(DISTINCT LE.ID_PALLET_EXPEDICAO)\n"
        "          FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR,\n"
        "               ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_PCP.LOTE_ENTRADA LE\n"
        "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "           AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "           AND PR.TIPO_CLASSIFICACAO = 'CSO'\n"
        "           AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
        "           AND LE.ID_LOTE = L.ID_LOTE) > 0",
        {{"ROMANEIO", romaneio}});
    if (semPallets.AsInteger() > 0)
      return Recusa(tmInformacao,
                    "Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!");
  }
  return std::nullopt;
}

namespace {

// The load itself counts as its master's load; every load on the same weighing is listed.
constexpr const char* kSqlPesagem =
    "SELECT PES.ID_PESAGEM,\n"
    "       PES.ID_PESAGEM || ' - ' || PES.PLACA || ' - ' ||\n"
    "         TO_CHAR(PES.DATA_PESO_BRUTO, 'DD/MM/YYYY HH24:MI') PESAGEM,\n"
    "       PES.PESO_LIQUIDO PESO_LIQUIDO_PESAGEM, PES.TARA TARA_PESAGEM,\n"
    "       PES.PESO_BRUTO PESO_BRUTO_PESAGEM,\n"
    "       R.SEQUENCIAL_ROMANEIO || ' - ' || TO_CHAR(R.DATA_SAIDA, 'DD/MM/YYYY') ROMANEIO,\n"
    "       R.SEQUENCIAL_ROMANEIO, NVL(R.DIFERENCA_PESO, 0) DIFERENCA_PESO,\n"
    "       L.GANCHO QUANTIDADE_GANCHO, L.PALLET QUANTIDADE_PALLET,\n"
    "       L.CAIXAS QTDE_CAIXAS_ROMANEIO, L.LIQUIDO PESO_LIQUIDO_ROMANEIO,\n"
    "       L.BRUTO + L.GANCHO + L.PALLET PESO_BRUTO_ROMANEIO,\n"
    "       PES.LOCAL_PESAGEM_PARCIAL, PES.PESO_BRUTO_PARCIAL,\n"
    "       PES.LOCAL_PESAGEM_FINAL, PES.PESO_BRUTO PESO_BRUTO_FINAL,\n"
    "       L.CAIXARIA PESO_ROMANEIO_CAIXARIA, L.TENDAL + L.GANCHO PESO_ROMANEIO_TENDAL,\n"
    "       CASE WHEN PES.PESO_BRUTO_PARCIAL IS NULL THEN 0 ELSE\n"
    "         DECODE(PES.LOCAL_PESAGEM_PARCIAL, 1,\n"
    "                PES.PESO_BRUTO_PARCIAL - NVL(PES.TARA, 0) - L.CAIXARIA, 0) +\n"
    "         DECODE(PES.LOCAL_PESAGEM_FINAL, 1,\n"
    "                NVL(PES.PESO_BRUTO, 0) - PES.PESO_BRUTO_PARCIAL - L.CAIXARIA, 0) END\n"
    "         DIFERENCA_PESO_CAIXARIA,\n"
    "       CASE WHEN PES.PESO_BRUTO_PARCIAL IS NULL THEN 0 ELSE\n"
    "         DECODE(PES.LOCAL_PESAGEM_PARCIAL, 2,\n"
    "                PES.PESO_BRUTO_PARCIAL - NVL(PES.TARA, 0) - (L.TENDAL + L.GANCHO), 0) +\n"
    "         DECODE(PES.LOCAL_PESAGEM_FINAL, 2,\n"
    "                NVL(PES.PESO_BRUTO, 0) - PES.PESO_BRUTO_PARCIAL - (L.TENDAL + L.GANCHO), 0)\n"
    "         END DIFERENCA_PESO_TENDAL,\n"
    "       CASE WHEN PES.PESO_BRUTO_PARCIAL IS NULL THEN 0 ELSE 1 END PESAGEM_LOCAL_EMBARQUE\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  JOIN ZELTA_PEC.PESAGEM PES ON PES.ID_PESAGEM = R.ID_PESAGEM\n"
    "  JOIN (SELECT RL.SEQUENCIAL_ROMANEIO,\n"
    "               NVL(RL.QUANTIDADE_GANCHO, 0) * NVL(PAR.PESO_MEDIO_GANCHO, 0) GANCHO,\n"
    "               NVL(RL.QUANTIDADE_PALLET, 0) * NVL(PAR.PESO_MEDIO_PALLET, 0) +\n"
    "               CASE WHEN NVL(PAR.ATIVAR_PESO_PALLET_EXPEDICAO, 0) <> 0 THEN\n"
    "                 (SELECT NVL(SUM(CAST(ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(\n"
    "                                 IP.SEQUENCIAL_ITEM_PEDIDO) AS NUMBER)), 0)\n"
    "                    FROM ZELTA_VEN.PEDIDO PP, ZELTA_VEN.ITEM_PEDIDO IP\n"
    "                   WHERE PP.SEQUENCIAL_ROMANEIO = RL.SEQUENCIAL_ROMANEIO\n"
    "                     AND NVL(PP.EXPEDIDO, 0) = 1\n"
    "                     AND IP.SEQUENCIAL_PEDIDO = PP.SEQUENCIAL_PEDIDO\n"
    "                     AND NVL(IP.EXPEDIDO, 0) = 1)\n"
    "               ELSE 0 END PALLET,\n"
    "               NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) CAIXAS,\n"
    "               NVL(SUM(I.QUANTIDADE_PESO), 0) LIQUIDO,\n"
    "               NVL(SUM(I.QUANTIDADE_PESO_BRUTO), 0) BRUTO,\n"
    "               NVL(SUM(DECODE(LP.LOCAL_EMBARQUE, 1, I.QUANTIDADE_PESO_BRUTO, 0)), 0) "
    "CAIXARIA,\n"
    "               NVL(SUM(DECODE(LP.LOCAL_EMBARQUE, 2, I.QUANTIDADE_PESO_BRUTO, 0)), 0) TENDAL\n"
    "          FROM ZELTA_VEN.ROMANEIO RL\n"
    "          LEFT JOIN ZELTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = RL.CODIGO_EMPRESA\n"
    "          LEFT JOIN ZELTA_VEN.PEDIDO P\n"
    "            ON P.SEQUENCIAL_ROMANEIO = RL.SEQUENCIAL_ROMANEIO AND NVL(P.EXPEDIDO, 0) = 1\n"
    "          LEFT JOIN ZELTA_VEN.ITEM_PEDIDO I\n"
    "            ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NVL(I.EXPEDIDO, 0) = 1\n"
    "          LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN ZELTA_VEN.LINHA_PRODUTO LP ON LP.ID_LINHA_PRODUTO = PR.ID_LINHA_PRODUTO\n"
    "         GROUP BY RL.SEQUENCIAL_ROMANEIO, RL.QUANTIDADE_GANCHO, RL.QUANTIDADE_PALLET,\n"
    "                  PAR.PESO_MEDIO_GANCHO, PAR.PESO_MEDIO_PALLET,\n"
    "                  PAR.ATIVAR_PESO_PALLET_EXPEDICAO) L\n"
    "    ON L.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    " WHERE R.ID_PESAGEM = (SELECT M.ID_PESAGEM FROM ZELTA_VEN.ROMANEIO M\n"
    "                        WHERE M.SEQUENCIAL_ROMANEIO =\n"
    "                              (SELECT NVL(C.SEQUENCIAL_ROMANEIO_MESTRE, "
    "C.SEQUENCIAL_ROMANEIO)\n"
    "                                 FROM ZELTA_VEN.ROMANEIO C\n"
    "                                WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO))\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// Every master load on the weighing with its children.
constexpr const char* kSqlPesoRomaneios =
    "SELECT NVL(SUM(L.GANCHO), 0) PESO_TOTAL_GANCHO,\n"
    "       NVL(SUM(L.PALLET), 0) PESO_TOTAL_PALLET,\n"
    "       NVL(SUM(L.CAIXAS), 0) QUANTIDADE_EXPEDIDO,\n"
    "       NVL(SUM(L.LIQUIDO), 0) QUANTIDADE_PESO,\n"
    "       NVL(SUM(L.DIFERENCA), 0) DIFERENCA_PESO,\n"
    "       NVL(SUM(L.BRUTO + L.GANCHO + L.PALLET), 0) PESO_TOTAL_EXPEDIDO,\n"
    "       SUBSTR(ZELTA_VEN.CONCATENA_ROMANEIO(:ID_PESAGEM), 1, 200) ROMANEIO\n"
    "  FROM (SELECT RL.SEQUENCIAL_ROMANEIO,\n"
    "               NVL(RL.QUANTIDADE_GANCHO, 0) * NVL(PAR.PESO_MEDIO_GANCHO, 0) GANCHO,\n"
    "               NVL(RL.QUANTIDADE_PALLET, 0) * NVL(PAR.PESO_MEDIO_PALLET, 0) +\n"
    "               CASE WHEN NVL(PAR.ATIVAR_PESO_PALLET_EXPEDICAO, 0) <> 0 THEN\n"
    "                 NVL(AVG(CAST(ZELTA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(\n"
    "                              I.SEQUENCIAL_ITEM_PEDIDO) AS NUMBER)), 0)\n"
    "               ELSE 0 END PALLET,\n"
    "               NVL(RL.DIFERENCA_PESO, 0) DIFERENCA,\n"
    "               NVL(SUM(I.QUANTIDADE_EXPEDIDO), 0) CAIXAS,\n"
    "               NVL(SUM(I.QUANTIDADE_PESO), 0) LIQUIDO,\n"
    "               NVL(SUM(I.QUANTIDADE_PESO_BRUTO), 0) BRUTO\n"
    "          FROM ZELTA_VEN.ROMANEIO RL\n"
    "          LEFT JOIN ZELTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = RL.CODIGO_EMPRESA\n"
    "          LEFT JOIN ZELTA_VEN.PEDIDO P\n"
    "            ON P.SEQUENCIAL_ROMANEIO = RL.SEQUENCIAL_ROMANEIO AND NVL(P.EXPEDIDO, 0) = 1\n"
    "          LEFT JOIN ZELTA_VEN.ITEM_PEDIDO I\n"
    "            ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NVL(I.EXPEDIDO, 0) = 1\n"
    "         WHERE (RL.ID_PESAGEM = :ID_PESAGEM AND RL.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)\n"
    "            OR RL.SEQUENCIAL_ROMANEIO_MESTRE IN\n"
    "                 (SELECT M.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO M\n"
    "                   WHERE M.ID_PESAGEM = :ID_PESAGEM\n"
    "                     AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)\n"
    "         GROUP BY RL.SEQUENCIAL_ROMANEIO, RL.QUANTIDADE_GANCHO, RL.QUANTIDADE_PALLET,\n"
    "                  RL.DIFERENCA_PESO, PAR.PESO_MEDIO_GANCHO, PAR.PESO_MEDIO_PALLET,\n"
    "                  PAR.ATIVAR_PESO_PALLET_EXPEDICAO) L";

constexpr const char* kSqlPesoTipoFrota =
    "SELECT DISTINCT TF.PESO_MAXIMO_FROTA_BALANCAO, TF.PESO_MINIMO_FROTA_BALANCAO\n"
    "  FROM ZELTA_VEN.ROMANEIO R, ZELTA_FRO.EQUIPAMENTO E, ZELTA_FRO.TIPO_FROTA TF\n"
    " WHERE R.ID_PESAGEM = :ID_PESAGEM\n"
    "   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "   AND TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
    "   AND TF.PESO_MAXIMO_FROTA_BALANCAO > 0\n"
    "   AND TF.PESO_MINIMO_FROTA_BALANCAO > 0";

void Formatos(data::TDataSet& q, std::initializer_list<const char*> campos, const char* padrao) {
  for (const char* c : campos)
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(padrao);
}

}  // namespace

void PreparaPesagem(data::TQuery& q) {
  q.SetSQLText(kSqlPesagem);
}

void PreparaPesoRomaneios(data::TQuery& q) {
  q.SetSQLText(kSqlPesoRomaneios);
}

void PreparaPesoTipoFrota(data::TQuery& q) {
  q.SetSQLText(kSqlPesoTipoFrota);
}

void FormataPesagem(data::TDataSet& q) {
  Formatos(q, {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}, "##,##0.000");
  Formatos(q, {"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"}, "###,###,##0");
  Formatos(q, {"QTDE_CAIXAS_ROMANEIO"}, "##,##0");
  Formatos(q,
           {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO",
            "DIFERENCA_PESO_CAIXARIA", "DIFERENCA_PESO_TENDAL"},
           "###,###,##0.000");
}

void FormataPesoRomaneios(data::TDataSet& q) {
  Formatos(q, {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"}, "##,##0.000");
  Formatos(q, {"QUANTIDADE_EXPEDIDO"}, "##,##0");
  Formatos(q, {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"}, "###,###,##0.000");
}

void FormataPesoTipoFrota(data::TDataSet& q) {
  Formatos(q, {"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"}, "##,##0");
}
