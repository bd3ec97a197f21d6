local effects = 
{
	{
		id = 101,
		limitTime = 800,
		cd = 3000,
		range = 2000,
		areaType = SkillAreaType.Sector,
		rot = 90,
		vSpeed = 500,
		phrases = 
		{
			{
				id = 1,
				startTime = 0,
				type = EPhraseType.PlayAct,
			},
			{
				id = 2,
				startTime = 200,
				type = EPhraseType.DoHit,
				hitEffectType = EHitEffect.Par,
				effect = 
				{
					loop = false,
					lifeTime = 500,
				},
				targetLogic = 
				{
					type = ESkillTargetType.Common,
					cpType = ETargetCentralPointType.Self,
					skillAreaType = SkillAreaType.Sector,
					actionRange = 2000,
					sectorR = 2000,
					sectorRot = 90,
					campRelations = {ECampRelationShip.Enemy, },
					targetSpecialTypes = {ETargetSpecialType.Alive, ETargetSpecialType.NearestOne, },
				},
			},
			{
				id = 3,
				startTime = 200,
				type = EPhraseType.PlaySound,
				sound = 
				{
					id = 12,
					volume = 80,
				},
			},
			{
				state = EActorState.Idle,
				type = EPhraseType.ChangeState,
				startTime = 600,
			},
		},
	},
	{
		id = 102,
		limitTime = 1200,
		cd = 5000,
		range = 6000,
		areaType = SkillAreaType.Circle,
		radius = 1500,
		vSpeed = 0,
		phrases = 
		{
			{
				id = 1,
				startTime = 0,
				type = EPhraseType.PlayEffectFrames,
				effect = 
				{
					path = "Effect/Frames/Charge",
					loop = true,
					lifeTime = 400,
				},
			},
			{
				id = 2,
				startTime = 300,
				type = EPhraseType.FireBullet,
				bullet = 
				{
					bulletType = EBulletType.Explosion,
					bulletFlyType = EBulletFlyType.Parabola,
					bulletAction = EBulletAction.Bomb,
					width = 500,
					actionRange = 1000,
					parabolaHeight = 3000,
					startPos = { x = 0, y = 1.5, z = 0.5 }, 
					scale = { x = 1, y = 1, z = 1 }, 
					rotation = { x = 0, y = -2.25, z = 0 }, 
					speed = 8000,
					gravity = 10,
					hitEffectType = EHitEffect.Frame,
					effect = 
					{
						path = "Effect/Frames/Boom",
						loop = false,
						lifeTime = 300,
					},
					product = 0,
					productCount = 1,
				},
			},
			{
				id = 3,
				startTime = 300,
				type = EPhraseType.PlayEffectPar,
				effect = 
				{
					loop = false,
					lifeTime = 250,
				},
			},
		},
	},
}
for i,v in ipairs(effects) do
	SkillManager:SetEffect(v)
end