-- Main script of the demo configuration. Every script tick moves axis 2 a little, so its
-- position field swings between 0 and 10 while the program runs.
local STEP = 0.25
local direction = 1

function tick()
  local position, status = dev.device_get_position(0, 2)
  if status ~= 0 then
    return
  end
  if position >= 10 then
    direction = -1
  elseif position <= 0 then
    direction = 1
  end
  dev.device_move_relative(0, 2, direction * STEP)
end
